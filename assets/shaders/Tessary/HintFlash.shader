// The flash over a hinted room's number: two soft rings in the accent colour that grow from the centre and fade
// as "_FlashTime" runs from 0 to 1.
uniform mat4 _MatrixMVP;
uniform float _FlashTime;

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

const vec3 kAccent = vec3(1.0, 0.455, 0.659);

float Ring(float d, float radius, float width) {
  float w = max(fwidth(d), 1e-4);
  return 1.0 - smoothstep(width - w, width + w, abs(d - radius));
}

void main() {
  float d = length(v_uv - 0.5) * 2.0;
  float t = clamp(_FlashTime, 0.0, 1.0);
  float first = Ring(d, 0.25 + 0.7 * t, 0.07) * (1.0 - t);
  float second = Ring(d, 0.1 + 0.6 * max(t - 0.25, 0.0) / 0.75, 0.05) * (1.0 - t) * step(0.25, t);
  float glow = (1.0 - smoothstep(0.0, 0.6, d)) * 0.25 * (1.0 - t);
  o_color = vec4(kAccent, clamp(max(max(first, second), glow), 0.0, 1.0));
}
