// The splash over a freshly painted region: eight drops in "_Color" that fly out from the centre and shrink, and a
// thin ring behind them that widens and fades, as "_SplashTime" runs from 0 to 1.
uniform mat4 _MatrixMVP;
uniform vec4 _Color;
uniform float _SplashTime;

#pass
#blend alpha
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

const float kTau = 6.2831853;

float Disc(vec2 p, vec2 centre, float radius) {
  float d = length(p - centre);
  float w = max(fwidth(d), 1e-4);
  return 1.0 - smoothstep(radius - w, radius + w, d);
}

void main() {
  vec2 p = (v_uv - 0.5) * 2.0;
  float t = clamp(_SplashTime, 0.0, 1.0);
  // Fast out, slow at the end.
  float out_t = 1.0 - (1.0 - t) * (1.0 - t);
  float drops = 0.0;
  for (int i = 0; i < 8; ++i) {
    float angle = (float(i) + 0.5 * float(i % 2)) / 8.0 * kTau;
    float reach = mix(0.18, 0.82, out_t) * (i % 2 == 0 ? 1.0 : 0.8);
    float radius = mix(0.13, 0.02, t) * (i % 2 == 0 ? 1.0 : 0.75);
    drops = max(drops, Disc(p, vec2(cos(angle), sin(angle)) * reach, radius));
  }
  float d = length(p);
  float ring_radius = mix(0.1, 0.7, out_t);
  float ring_w = max(fwidth(d), 1e-4);
  float ring = (1.0 - smoothstep(0.05 - ring_w, 0.05 + ring_w, abs(d - ring_radius))) * (1.0 - t) * 0.7;
  float alpha = max(drops, ring) * (1.0 - smoothstep(0.6, 1.0, t));
  o_color = vec4(clamp(_Color.rgb, 0.0, 1.0), _Color.a * alpha);
}
