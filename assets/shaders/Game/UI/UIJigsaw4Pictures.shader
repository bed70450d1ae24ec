// The four pictures of a jigsaw group in the quarters of a rounded rectangle: _Tex0 top-left, _Tex1 top-right,
// _Tex2 bottom-left, _Tex3 bottom-right, each quarter hidden when its flag in _TexShow is 0. _Radius rounds the
// outer corners as a fraction of the width, over a soft edge of _Smooth.
uniform mat4 _MatrixMVP;
uniform sampler2D _Tex0;
uniform sampler2D _Tex1;
uniform sampler2D _Tex2;
uniform sampler2D _Tex3;
uniform vec4 _TexShow;
uniform float _Radius;
uniform float _Smooth;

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

float RoundedBox(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + r;
  return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
}

void main() {
  bool right = v_uv.x >= 0.5;
  bool top = v_uv.y >= 0.5;
  vec2 local = fract(v_uv * 2.0);
  vec4 color;
  float shown;
  if (top && !right) {
    color = texture(_Tex0, local);
    shown = _TexShow.x;
  } else if (top) {
    color = texture(_Tex1, local);
    shown = _TexShow.y;
  } else if (!right) {
    color = texture(_Tex2, local);
    shown = _TexShow.z;
  } else {
    color = texture(_Tex3, local);
    shown = _TexShow.w;
  }
  color *= v_color;
  float d = RoundedBox(v_uv - 0.5, vec2(0.5), _Radius);
  float soft = max(_Smooth, fwidth(d));
  color.a *= (1.0 - smoothstep(-soft, 0.0, d)) * step(0.5, shown);
  o_color = color;
}
