// The time-lapse: composes the playback's paint texture with the lines like the picture being painted (the same
// line modes and keywords), over a background greyed by "_GrayPicBgFactor", and the animated scene inside its
// started areas (PIC_USE_ANIMATION_PIC). No highlight and no fill animation.
#keywords _LINECOLORMODE_NONE _LINECOLORMODE_ORIGINAL _LINECOLORMODE_CUSTOM PIC_USE_ORIGINAL_PIC_COLOR PIC_LINE_PREMULTIPLIED PIC_USE_ANIMATION_PIC

uniform mat4 _MatrixMVP;
uniform sampler2D _ColorTex;
uniform sampler2D _LineTex;
uniform sampler2D _OriginalColorTex;
uniform sampler2D _APSceneRT;
uniform sampler2D _APAreaMask;
uniform vec4 _LineColor;
uniform float _GrayPicBgFactor;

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
  vec4 paint = texture(_ColorTex, v_uv);
#ifdef PIC_USE_ORIGINAL_PIC_COLOR
  vec3 fill = texture(_OriginalColorTex, v_uv).rgb;
#else
  vec3 fill = paint.rgb;
#endif
  vec3 paper = vec3(1.0 - 0.35 * clamp(_GrayPicBgFactor, 0.0, 1.0));
  vec3 color = mix(paper, fill, paint.a);
#ifdef PIC_USE_ANIMATION_PIC
  vec4 scene = texture(_APSceneRT, v_uv);
  color = mix(color, scene.rgb, scene.a * texture(_APAreaMask, v_uv).a);
#endif
  vec4 line = texture(_LineTex, v_uv);
  float a = line.a;
#if defined(_LINECOLORMODE_ORIGINAL)
#ifdef PIC_LINE_PREMULTIPLIED
  vec3 lineColor = line.a > 0.0 ? line.rgb / line.a : vec3(0.0);
#else
  vec3 lineColor = line.rgb;
#endif
#elif defined(_LINECOLORMODE_CUSTOM)
  vec3 lineColor = _LineColor.rgb;
#else
  vec3 lineColor = vec3(0.0);
#endif
  color = mix(color, lineColor, a);
  o_color = vec4(color, 1.0);
}
