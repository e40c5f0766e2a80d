// Camera-facing quads already placed in the world: texture times vertex colour, faded into the fog.
#include "common.glsl"

uniform sampler2D u_mainTexture;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
out float v_distance;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    vec4 world = u_model * vec4(a_position, 1.0);
    v_distance = distance(world.xyz, u_cameraPosition);
    gl_Position = u_projection * u_view * world;
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
in float v_distance;
out vec4 o_color;
void main() {
    vec4 color = v_color * texture(u_mainTexture, v_uv);
    o_color = vec4(color.rgb, color.a * (1.0 - FogAmount(v_distance)));
}
#endif
