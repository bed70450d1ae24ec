// Sprites of an animated picture that twinkle on the scene's clock: each glows gold and then white in turn, its
// phase taken from where it stands, so that a field of them never pulses as one.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _APTime;
uniform float _Speed;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
out float v_phase;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  // Where the sprite stands on the scene camera, so that each sprite has a phase of its own.
  v_phase = gl_Position.x * 9.0 + gl_Position.y * 13.0;
}

#fragment
in vec2 v_uv;
in vec4 v_color;
in float v_phase;
out vec4 o_color;

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  // The colour, not the coverage, pulses: from warm gold to white, so that the star never turns grey over the sky.
  float pulse = 0.5 + 0.5 * sin(_APTime * _Speed + v_phase);
  color.rgb = mix(color.rgb * vec3(1.0, 0.82, 0.42), vec3(1.0), pulse);
  o_color = color;
}
