// A colour filled below the tilted line y = _H1 + _Angle1 * (x - 0.5), in fractions of the rectangle, going from
// _Color1 to _Color2 as _LerpT1 goes from 0 to 1. The graphic's colour tints it.
uniform mat4 _MatrixMVP;
uniform vec4 _Color1;
uniform float _H1;
uniform float _Angle1;
uniform float _LerpT1;
uniform vec4 _Color2;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}

#fragment
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
  float line = _H1 + _Angle1 * (v_uv.x - 0.5);
  float soft = max(fwidth(v_uv.y - line), 1e-4);
  vec4 color = mix(_Color1, _Color2, clamp(_LerpT1, 0.0, 1.0));
  color.a *= 1.0 - smoothstep(line - soft, line + soft, v_uv.y);
  o_color = color * v_color;
}
