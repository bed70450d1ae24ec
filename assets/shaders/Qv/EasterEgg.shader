// The decorated egg. _MainTex is the egg in its base colour; _CoverTex, the next colour, spreads over it from the
// egg's middle as _Progress goes from 0 to 1, in the egg's own shape (_Aspect is its width over its height). The
// pattern, then the expression, are laid over the colour with their keywords, cut to the egg's outline, and
// _FrameTex, the egg's light and shade, goes over everything.
#keywords USE_PATTERN USE_EXPRESSION

uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform sampler2D _CoverTex;
uniform sampler2D _PatternTex;
uniform sampler2D _ExpressionTex;
uniform sampler2D _FrameTex;
uniform float _Progress;
uniform float _Aspect;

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

vec3 Over(vec3 below, vec4 above) { return mix(below, above.rgb, above.a); }

void main() {
  vec4 base = texture(_MainTex, v_uv);
  // Distance from the middle in egg radii, so that the new colour grows as an egg does.
  vec2 p = (v_uv - 0.5) / vec2(0.5 * _Aspect, 0.5);
  float d = length(p);
  float edge = max(fwidth(d), 0.02);
  float reach = _Progress * 1.2;
  float reveal = _Progress <= 0.0 ? 0.0 : 1.0 - smoothstep(reach - edge * 2.0, reach, d);
  vec4 cover = texture(_CoverTex, v_uv);
  vec3 color = mix(base.rgb, cover.rgb, reveal * cover.a);
  float alpha = max(base.a, reveal * cover.a);
#ifdef USE_PATTERN
  color = Over(color, texture(_PatternTex, v_uv));
#endif
#ifdef USE_EXPRESSION
  color = Over(color, texture(_ExpressionTex, v_uv));
#endif
  vec4 frame = texture(_FrameTex, v_uv);
  color = Over(color, frame);
  o_color = vec4(color, alpha) * v_color;
}
