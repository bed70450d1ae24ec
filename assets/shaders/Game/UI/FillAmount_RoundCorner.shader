// A ring-shaped progress fill: the soft ring between _InnerRadius and _OuterRadius (fractions of the half of the
// shorter side) around the middle of the rectangle, filled clockwise from the top from _StartAmount to _FillAmount,
// its edges softened over _EPS. The effect gives each vertex's place in the rectangle (0-1) in a_uv1.xy and the
// rectangle's half size in a_uv1.zw, so the ring is measured in the graphic's own units and stays round however
// the graphic and its canvases are scaled. _FillCenter, the same middle in canvas space, is not needed here.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _StartAmount;
uniform float _FillAmount;
uniform vec4 _FillCenter;
uniform float _OuterRadius;
uniform float _InnerRadius;
uniform float _EPS;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_uv1;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
flat out float v_half;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_local = (a_uv1.xy - 0.5) * 2.0 * a_uv1.zw;
  v_half = max(min(a_uv1.z, a_uv1.w), 1e-4);
}

#fragment
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
flat in float v_half;
out vec4 o_color;

const float kTurn = 6.28318530718;

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  vec2 p = v_local / v_half;
  float r = length(p);
  float eps = max(_EPS, fwidth(r));
  float ring = smoothstep(_InnerRadius - eps, _InnerRadius, r) * (1.0 - smoothstep(_OuterRadius - eps, _OuterRadius, r));
  float turn = fract(atan(p.x, p.y) / kTurn + 1.0);
  float arc_soft = max(eps / max(r * kTurn, 1e-4), fwidth(turn) * 0.5);
  float arc = smoothstep(_StartAmount - arc_soft, _StartAmount, turn) * (1.0 - smoothstep(_FillAmount, _FillAmount + arc_soft, turn));
  if (_FillAmount >= 1.0 && _StartAmount <= 0.0) arc = 1.0;
  color.a *= ring * arc;
  o_color = color;
}
