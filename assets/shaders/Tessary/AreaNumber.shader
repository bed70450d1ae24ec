// The numbers of the unpainted rooms: glyphs of the signed-distance atlas in the picture's own space, moved with
// the picture by "_AreaNumberMoveMatrix" (AREA_NUMBER_MOVE_MATRIX_ENABLE). Each vertex carries its number's fade
// threshold in a_uv1.y (AREA_NUMBER_FADE): 0 shows at every zoom; a larger one, a smaller number, waits until the
// zoom in "_PaintScaleParams" (minimum, maximum, current) grows, and the smallest (0.35) shows by zoom 8.
#keywords AREA_NUMBER_FADE AREA_NUMBER_MOVE_MATRIX_ENABLE
uniform mat4 _MatrixVP;
uniform mat4 _MatrixM;
uniform mat4 _AreaNumberMoveMatrix;
uniform vec4 _PaintScaleParams;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_uv1;
out vec2 v_uv;
out vec4 v_color;
out float v_edge;

const float kMostThreshold = 0.35;
const float kFullZoom = 8.0;
const float kFadeBand = 0.015;

void main() {
#ifdef AREA_NUMBER_MOVE_MATRIX_ENABLE
  vec4 world = _AreaNumberMoveMatrix * vec4(a_position, 1.0);
#else
  vec4 world = _MatrixM * vec4(a_position, 1.0);
#endif
  gl_Position = _MatrixVP * world;
  v_uv = a_uv * _MainTex_TexelSize.xy;
  v_color = a_color;
  v_edge = a_uv1.x;
#ifdef AREA_NUMBER_FADE
  // How far the zoom has come from its minimum towards zoom 8, on a log scale, as the threshold it reveals.
  float lowest = max(_PaintScaleParams.x, 0.01);
  float zoom = max(_PaintScaleParams.z, lowest);
  float reach = kMostThreshold * clamp(log(zoom / lowest) / log(kFullZoom / lowest), 0.0, 1.0);
  float threshold = a_uv1.y;
  v_color.a *= threshold <= 0.0 ? 1.0 : clamp((reach - threshold) / kFadeBand + 1.0, 0.0, 1.0);
#endif
}

#fragment
in vec2 v_uv;
in vec4 v_color;
in float v_edge;
out vec4 o_color;

void main() {
  if (v_color.a <= 0.0) discard;
  float d = texture(_MainTex, v_uv).a;
  float w = max(0.5 * fwidth(d), 1e-4);
  o_color = vec4(v_color.rgb, v_color.a * smoothstep(v_edge - w, v_edge + w, d));
}
