// Two waves of colour rising from the bottom of the rectangle. Each is filled below the line
// y = _H + _Angle * (x - 0.5) + _Amplitude * sin(2 pi * (_Frequency * x + _Offset)), in fractions of the rectangle;
// the second is laid over the first. The graphic's colour tints both.
uniform mat4 _MatrixMVP;
uniform float _Frequency1;
uniform float _Offset1;
uniform float _Amplitude1;
uniform float _H1;
uniform float _Angle1;
uniform vec4 _Color1;
uniform float _F2;
uniform float _O2;
uniform float _A2;
uniform float _H2;
uniform float _Ang2;
uniform vec4 _Col2;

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

const float kTau = 6.2831853;

// How much of this point lies below the wave, softened over one pixel.
float Below(float height, float angle, float amplitude, float frequency, float offset) {
  float line = height + angle * (v_uv.x - 0.5) + amplitude * sin(kTau * (frequency * v_uv.x + offset));
  float soft = max(fwidth(v_uv.y - line), 1e-4);
  return 1.0 - smoothstep(line - soft, line + soft, v_uv.y);
}

void main() {
  vec4 first = _Color1;
  first.a *= Below(_H1, _Angle1, _Amplitude1, _Frequency1, _Offset1);
  vec4 second = _Col2;
  second.a *= Below(_H2, _Ang2, _A2, _F2, _O2);
  float alpha = second.a + first.a * (1.0 - second.a);
  vec3 rgb = alpha > 0.0 ? (second.rgb * second.a + first.rgb * first.a * (1.0 - second.a)) / alpha : vec3(0.0);
  o_color = vec4(rgb, alpha) * v_color;
}
