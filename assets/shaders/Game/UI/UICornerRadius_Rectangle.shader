// The plain rounded rectangle: corners rounded by _CornerRadius (a fraction of the shorter side's half), kept round
// by _Aspect.x (width / height), optionally only those flagged in _CornerMaskValue (USE_CORNER_MASK), and the
// texture seen through _TexSampleST (scale xy, offset zw). The effect gives the rectangle place in a_uv1.xy.
#keywords USE_CORNER_MASK

uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _CornerRadius;
uniform float _CornerSmooth;
uniform vec4 _Aspect;
uniform vec4 _CornerMaskValue;
uniform vec4 _TexSampleST;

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

float RoundedBox(vec2 p, vec2 b, vec4 r) {
  float radius = p.x > 0.0 ? (p.y > 0.0 ? r.z : r.w) : (p.y > 0.0 ? r.y : r.x);
  vec2 q = abs(p) - b + radius;
  return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}

void main() {
  vec4 color = texture(_MainTex, v_uv * _TexSampleST.xy + _TexSampleST.zw) * v_color;
  float aspect = max(_Aspect.x, 1e-4);
  vec2 half_size = vec2(0.5 * aspect, 0.5);
  vec2 p = (v_rect - 0.5) * vec2(aspect, 1.0);
  vec4 radii = vec4(_CornerRadius * 0.5);
#ifdef USE_CORNER_MASK
  radii *= _CornerMaskValue;
#endif
  float d = RoundedBox(p, half_size, radii);
  float soft = max(_CornerSmooth * 0.5, fwidth(d));
  color.a *= 1.0 - smoothstep(-soft, 0.0, d);
  o_color = color;
}
