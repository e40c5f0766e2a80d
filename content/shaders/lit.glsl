// Diffuse lighting from the directional light over an ambient floor, tinted by u_color, texture and vertex colour
// (unless IGNORE_VERTEX_COLOR), or UNLIT.
#include "common.glsl"

uniform vec4 u_color;
uniform sampler2D u_mainTexture;

#include "mesh.glsl"

#ifdef FRAGMENT
void main() {
#ifdef IGNORE_VERTEX_COLOR
    vec4 albedo = u_color * texture(u_mainTexture, v_uv);
#else
    vec4 albedo = u_color * v_color * texture(u_mainTexture, v_uv);
#endif
#ifdef UNLIT
    vec3 lit = albedo.rgb;
#else
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    vec3 lit = albedo.rgb * (u_ambient + u_lightColor * diffuse);
#endif
    o_color = vec4(ApplyFog(lit, distance(v_world, u_cameraPosition)), albedo.a);
}
#endif
