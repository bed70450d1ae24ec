// The fill animations' discs in the tween buffer, all in one pass over the whole buffer: each running animation
// owns one mask channel (green, blue or alpha) and lights it inside its disc. A disc lives in its quad (the filled
// regions' bounds, "_TweenRect_X": x, y, width, height in the picture's 0..1 space) around its tap ("_TweenDisc_X":
// centre x and y in the quad's 0..1 space, the quad's width over height, the radius in units of its height; a
// negative radius is no disc).
#keywords USE_NOISE
uniform mat4 _MatrixMVP;
uniform vec4 _TweenRect_G;
uniform vec4 _TweenDisc_G;
uniform vec4 _TweenRect_B;
uniform vec4 _TweenDisc_B;
uniform vec4 _TweenRect_A;
uniform vec4 _TweenDisc_A;
uniform sampler2D _NoiseTex;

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

float Disc(vec4 rect, vec4 disc) {
  if (disc.w < 0.0 || rect.z <= 0.0 || rect.w <= 0.0) return 0.0;
  vec2 q = (v_uv - rect.xy) / rect.zw;
  vec2 p = (q - disc.xy) * vec2(disc.z, 1.0);
  float d = length(p);
#ifdef USE_NOISE
  d += (texture(_NoiseTex, q * 4.0).r - 0.5) * 0.05;
#endif
  // A soft rim a couple of buffer pixels wide, so that the spreading edge does not flicker.
  float w = max(fwidth(d) * 1.5, 1e-4);
  return 1.0 - smoothstep(disc.w - w, disc.w + w, d);
}

void main() {
  o_color = vec4(0.0, Disc(_TweenRect_G, _TweenDisc_G), Disc(_TweenRect_B, _TweenDisc_B), Disc(_TweenRect_A, _TweenDisc_A));
}
