// Softens the tween buffer of the fill animations. Passes 0 and 1 blur across and along; pass 2 is one step of a
// blur that widens with each iteration ("_BlurSize" texels diagonally); pass 3 copies the result back.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;

#pass
#blend off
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

void main() {
  vec2 step = vec2(_MainTex_TexelSize.x * _BlurSize, 0.0);
  o_color = 0.25 * texture(_MainTex, v_uv - step) + 0.5 * texture(_MainTex, v_uv) + 0.25 * texture(_MainTex, v_uv + step);
}

#pass
#blend off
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

void main() {
  vec2 step = vec2(0.0, _MainTex_TexelSize.y * _BlurSize);
  o_color = 0.25 * texture(_MainTex, v_uv - step) + 0.5 * texture(_MainTex, v_uv) + 0.25 * texture(_MainTex, v_uv + step);
}

#pass
#blend off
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

void main() {
  vec2 d = _MainTex_TexelSize.xy * _BlurSize;
  o_color = 0.25 * (texture(_MainTex, v_uv + vec2(d.x, d.y)) + texture(_MainTex, v_uv + vec2(-d.x, d.y)) +
                    texture(_MainTex, v_uv + vec2(d.x, -d.y)) + texture(_MainTex, v_uv + vec2(-d.x, -d.y)));
}

#pass
#blend off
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
