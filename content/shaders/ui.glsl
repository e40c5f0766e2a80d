// Interface triangles: texture times vertex colour, or glyph coverage in the red channel times vertex colour. A
// premultiplied texture takes the vertex colour premultiplied too, and gives premultiplied colour to its blend.
uniform mat4 u_projection;
uniform sampler2D u_mainTexture;
uniform int u_isGlyphs;
uniform int u_isPremultiplied;

#ifdef VERTEX
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 texel = texture(u_mainTexture, v_uv);
    if (u_isGlyphs != 0) {
        o_color = vec4(v_color.rgb, v_color.a * texel.r);
    } else if (u_isPremultiplied != 0) {
        o_color = vec4(v_color.rgb * v_color.a, v_color.a) * texel;
    } else {
        o_color = v_color * texel;
    }
}
#endif
