// The picture being painted. Unpainted pixels show paper; painted ones their colour from "_ColorTex" (colour mode)
// or "_OriginalColorTex" revealed by the 8-bit "_ColorTex" (PIC_USE_ORIGINAL_PIC_COLOR). The mask "_SpecialMaskTex"
// marks the highlighted group in red, drawn as a pattern over its unpainted pixels, and the pixels of running fill
// animations in green, blue and alpha: such a pixel shows its new colour only where its channel of "_TweenMask"
// is lit (PAINT_TWEEN). Lines go on top in one of three colour modes, sharpened by the cut-out when zoomed in.
#keywords PAINT_TWEEN _LINECOLORMODE_NONE _LINECOLORMODE_ORIGINAL _LINECOLORMODE_CUSTOM PIC_USE_ORIGINAL_PIC_COLOR PIC_LINE_PREMULTIPLIED PIC_USE_ANIMATION_PIC

uniform mat4 _MatrixMVP;
uniform sampler2D _ColorTex;
uniform sampler2D _SpecialMaskTex;
uniform sampler2D _LineTex;
uniform sampler2D _OriginalColorTex;
uniform sampler2D _TweenMask;
uniform sampler2D _HighlightTexSample;
uniform vec4 _HighlightTexSample_ST;
uniform sampler2D _APSceneRT;
uniform sampler2D _APAreaMask;
uniform vec4 _HighlightTintColor;
uniform vec4 _Highlight_Color1;
uniform vec4 _Highlight_Color2;
uniform float _Highlight_TypeNumber;
uniform float _HighlightBlinkFactor;
uniform vec4 _LineColor;
uniform float _UseLineCutout;
uniform float _LineCutoutThreshold;
uniform float _Aspect;

const vec3 kPaper = vec3(1.0);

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

// The highlight's colour at a point of the pattern space: one of six styles over the pattern texture.
vec4 HighlightStyle(vec2 p) {
  int type = int(_Highlight_TypeNumber + 0.5);
  vec2 cell = fract(p);
  float w = max(fwidth(p.x), fwidth(p.y)) * 1.5;
  float on;
  if (type == 0) {
    on = texture(_HighlightTexSample, p).a;
  } else if (type == 1) {  // Diagonal stripes.
    float s = abs(fract(p.x + p.y) - 0.5);
    on = smoothstep(0.25 - w, 0.25 + w, s);
  } else if (type == 2) {  // Dots.
    on = 1.0 - smoothstep(0.28 - w, 0.28 + w, length(cell - 0.5));
  } else if (type == 3) {  // Checks.
    vec2 c = abs(cell - 0.5);
    on = smoothstep(-w, w, (0.25 - c.x) * (0.25 - c.y));
  } else if (type == 4) {  // Even tint.
    on = 1.0;
  } else {  // A plain tint of the second colour; transparent, it is no highlight.
    on = 0.0;
  }
  return mix(_Highlight_Color2, _Highlight_Color1, on);
}

// The special mask keeps its 4-bit channels packed as they lie in memory: blue and alpha in the first byte (red
// here), red and green in the second (green).
vec4 UnpackMask(vec4 texel) {
  vec2 bytes = floor(texel.rg * 255.0 + 0.5);
  vec2 high = floor(bytes / 16.0);
  vec2 low = bytes - 16.0 * high;
  return vec4(high.y, low.y, high.x, low.x) / 15.0;
}

void main() {
  vec4 paint = texture(_ColorTex, v_uv);
#ifdef PIC_USE_ORIGINAL_PIC_COLOR
  vec3 fill = texture(_OriginalColorTex, v_uv).rgb;
#else
  vec3 fill = paint.rgb;
#endif
  float shown = paint.a;
  vec4 mask = UnpackMask(texture(_SpecialMaskTex, v_uv));
#ifdef PAINT_TWEEN
  vec4 tween = texture(_TweenMask, v_uv);
  vec3 marked = step(vec3(0.5), mask.gba);
  // A marked pixel waits for its channel's disc; unmarked channels let it through.
  vec3 open = mix(vec3(1.0), tween.gba, marked);
  shown *= open.x * open.y * open.z;
#endif
  vec3 color = mix(kPaper, fill, shown);

  if (mask.r > 0.5) {
    vec2 p = v_uv * _HighlightTexSample_ST.xy + _HighlightTexSample_ST.zw;
    vec4 highlight = HighlightStyle(p) * _HighlightTintColor;
    color = mix(color, highlight.rgb, highlight.a * _HighlightBlinkFactor * (1.0 - shown));
  }

#ifdef PIC_USE_ANIMATION_PIC
  vec4 scene = texture(_APSceneRT, v_uv);
  color = mix(color, scene.rgb, scene.a * texture(_APAreaMask, v_uv).a);
#endif

  vec4 line = texture(_LineTex, v_uv);
  float a = line.a;
  if (_UseLineCutout > 0.5) {
    // Crisp where a texel spans several screen pixels, the plain coverage where the texture is minified.
    float w = fwidth(a);
    float cut = smoothstep(_LineCutoutThreshold - w, _LineCutoutThreshold + w, a);
    a = mix(cut, a, clamp(w * 2.0, 0.0, 1.0));
  }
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
