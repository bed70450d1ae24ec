// Rounded corners for pictures. _CornerRadius is a fraction of the shorter side's half; _Aspect.x (width / height)
// keeps the corners round on any rectangle. _InnerSize insets the shape; _TexSampleST (scale xy, offset zw) picks
// the part of the texture shown. With USE_CORNER_MASK only the corners flagged in _CornerMaskValue (bottom-left,
// top-left, top-right, bottom-right) are rounded; USE_OUTLINE draws an edge of _OutlineSize in _OutlineColor;
// USE_CIRCLE_MASK tints everything outside a circle of _MaskAmount with _MaskColor; USE_COLOR_REPLACEMENT looks
// each colour's brightness up in _ColorReplacementTex. The effect gives the rectangle place in a_uv1.xy.
#keywords USE_CORNER_MASK USE_OUTLINE USE_CIRCLE_MASK USE_COLOR_REPLACEMENT

uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform sampler2D _ColorReplacementTex;
uniform float _CornerRadius;
uniform float _CornerSmooth;
uniform float _InnerSize;
uniform vec4 _Aspect;
uniform vec4 _CornerMaskValue;
uniform float _OutlineSize;
uniform vec4 _OutlineColor;
uniform float _MaskAmount;
uniform float _MaskSmooth;
uniform vec4 _MaskColor;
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
#ifdef USE_COLOR_REPLACEMENT
  float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  color.rgb = texture(_ColorReplacementTex, vec2(brightness, 0.5)).rgb;
#endif
  float aspect = max(_Aspect.x, 1e-4);
  vec2 half_size = vec2(0.5 * aspect, 0.5) * (1.0 - 2.0 * _InnerSize);
  vec2 p = (v_rect - 0.5) * vec2(aspect, 1.0);
  float shorter = min(half_size.x, half_size.y);
  vec4 radii = vec4(_CornerRadius * shorter);
#ifdef USE_CORNER_MASK
  radii *= _CornerMaskValue;
#endif
  float d = RoundedBox(p, half_size, radii);
  float soft = max(_CornerSmooth * shorter, fwidth(d));
  float inside = 1.0 - smoothstep(-soft, 0.0, d);
#ifdef USE_OUTLINE
  float edge = _OutlineSize * shorter;
  float on_edge = smoothstep(-edge - soft, -edge, d);
  color = mix(color, vec4(_OutlineColor.rgb, _OutlineColor.a * v_color.a), on_edge);
#endif
#ifdef USE_CIRCLE_MASK
  float circle = length((v_rect - 0.5) * vec2(aspect, 1.0)) / length(vec2(0.5 * aspect, 0.5));
  float outside = smoothstep(_MaskAmount, _MaskAmount + max(_MaskSmooth, 1e-4), circle);
  color.rgb = mix(color.rgb, _MaskColor.rgb, outside * _MaskColor.a);
#endif
  color.a *= inside;
  o_color = color;
}
