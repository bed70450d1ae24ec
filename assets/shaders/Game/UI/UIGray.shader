// The graphic in greys, for what is locked or not yet earned, in the theme's flat way: its white parts (a badge's
// symbol) in paper, everything else in one soft grey halfway between the hairline and muted ink, whatever its colour,
// so that a locked badge reads as a flat silhouette on the page instead of a shaded silver medal.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;

const vec3 kLocked = vec3(0.741, 0.720, 0.735);  // #BDB8BB: line #ECE7E1 and muted #8E8896, half and half
const vec3 kPaper = vec3(0.984, 0.973, 0.957);   // #FBF8F4
// Above this lightness a colour counts as white; the band keeps the symbol's edges smooth.
const float kWhiteFrom = 0.92;
const float kWhiteTo = 0.98;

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

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  float lightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  color.rgb = mix(kLocked, kPaper, smoothstep(kWhiteFrom, kWhiteTo, lightness));
  o_color = color;
}
