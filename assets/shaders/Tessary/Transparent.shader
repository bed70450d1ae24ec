// Draws a texture unchanged, blended by its alpha: the cells of a composed picture.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
}

#fragment
in vec2 v_uv;
out vec4 o_color;

void main() { o_color = texture(_MainTex, v_uv); }
