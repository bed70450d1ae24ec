// The painted picture as it is saved and shown small: colours and lines only, no highlight, masks or animation.
// Drawn over a whole target (the saved images, the minimap).
#keywords _LINECOLORMODE_NONE _LINECOLORMODE_ORIGINAL _LINECOLORMODE_CUSTOM PIC_USE_ORIGINAL_PIC_COLOR PIC_LINE_PREMULTIPLIED

uniform mat4 _MatrixMVP;
uniform sampler2D _ColorTex;
uniform sampler2D _LineTex;
uniform sampler2D _OriginalColorTex;
uniform vec4 _LineColor;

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
  vec3 color = mix(vec3(1.0), fill, paint.a);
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
