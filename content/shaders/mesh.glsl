// The vertex stage that lit meshes share: world position, normal, texture coordinates and vertex colour, passed on
// to the fragment stage, which declares them as inputs here too.
#include "common.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
#ifdef MESH_VERTEX_EXTRA
// A shader that defines MESH_VERTEX_EXTRA supplies this: it may move the world position and fill outputs of its own.
vec3 MeshVertexExtra(vec3 zWorld, vec3 zNormal);
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_normal = normalize(u_normalMatrix * a_normal);
#ifdef MESH_VERTEX_EXTRA
    world.xyz = MeshVertexExtra(world.xyz, v_normal);
#endif
    v_world = world.xyz;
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
#endif
