// A UI sprite whose texels are already multiplied by their alpha, tinted by the vertex colour: filtering between
// an opaque texel and a clear one then blends their colours as the eye expects, with no dark rim along an edge.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;

#pass
#blend premultiplied
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}

#fragment
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() { o_color = texture(_MainTex, v_uv) * v_color; }
