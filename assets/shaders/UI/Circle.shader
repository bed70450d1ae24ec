// A soft-edged circle cut out of the graphic, or with _Inversion 1 and _OffsetW 0 everything but the circle. The
// effect gives each vertex its place in the rectangle in a_uv1.xy, from 0 to 1.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _Radius;
uniform float _Smooth;
uniform float _Inversion;
uniform float _OffsetW;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_uv1;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_rect;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_rect = a_uv1.xy;
}

#fragment
in vec2 v_uv;
in vec4 v_color;
in vec2 v_rect;
out vec4 o_color;

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  float d = distance(v_rect, vec2(0.5));
  float soft = max(_Smooth, fwidth(d));
  float outside = smoothstep(_Radius - soft, _Radius, d);
  color.a *= clamp(_OffsetW + _Inversion * outside, 0.0, 1.0);
  o_color = color;
}
