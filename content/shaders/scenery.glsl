// Roadside scenery: vertex colours lit by the sun, with window panes drawn on walls marked by a vertex alpha of 0.5
// and glowing parts marked by an alpha of 0. Texture coordinates on walls are metres.
#include "common.glsl"

uniform vec4 u_windowColor;  // the light behind the lit panes
uniform float u_windowLit;   // the share of panes that are lit, 0 to 1

#include "mesh.glsl"

#ifdef FRAGMENT

const vec2 PANE = vec2(2.6, 3.2);  // metres of wall for each window

float Hash(vec2 zCell) { return fract(sin(dot(zCell, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
    vec3 base = v_color.rgb;
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    vec3 lit = base * (u_ambient + u_lightColor * diffuse);
    float distanceToCamera = distance(v_world, u_cameraPosition);
    if (v_color.a < 0.25) {
        // Glowing parts keep their colour through most of the fog, as lights do.
        o_color = vec4(mix(base * 1.4, u_fogColor.rgb, FogAmount(distanceToCamera) * 0.5), 1.0);
        return;
    }
    if (v_color.a < 0.75) {
        vec2 cell = floor(v_uv / PANE);
        vec2 inside = fract(v_uv / PANE);
        float pane = step(0.18, inside.x) * step(inside.x, 0.82) * step(0.2, inside.y) * step(inside.y, 0.8);
        float on = step(1.0 - u_windowLit, Hash(cell));
        vec3 dark = base * 0.28 + vec3(0.02, 0.03, 0.05);
        vec3 glass = mix(dark, u_windowColor.rgb * (0.8 + 0.4 * Hash(cell + 7.0)), on);
        lit = mix(lit, glass, pane);
    }
    o_color = vec4(ApplyFog(lit, distanceToCamera), 1.0);
}
#endif
