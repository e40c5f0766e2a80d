// Diffuse lighting from the directional light over an ambient floor, tinted by u_color, texture and vertex colour
// (unless IGNORE_VERTEX_COLOR), or UNLIT.
#include "common.glsl"

uniform vec4 u_color;
uniform sampler2D u_mainTexture;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = normalize(u_normalMatrix * a_normal);
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * u_view * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;
out vec4 o_color;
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
