// One fill animation's disc in the tween buffer: drawn over the filled regions' bounds, it lights its mask channel
// ("_MaskChannelCol") inside the disc around "_Center" (the tap, in the quad's 0..1 space) of radius "_CurRadius"
// (in units of the quad's height; x is stretched by "_Aspect"). Channels of different animations add up.
#keywords USE_NOISE
uniform mat4 _MatrixMVP;
uniform vec4 _Center;
uniform float _Aspect;
uniform float _CurRadius;
uniform vec4 _MaskChannelCol;
uniform sampler2D _NoiseTex;

#pass
#blend additive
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
  vec2 p = (v_uv - _Center.xy) * vec2(_Aspect, 1.0);
  float d = length(p);
#ifdef USE_NOISE
  d += (texture(_NoiseTex, v_uv * 4.0).r - 0.5) * 0.05;
#endif
  // A soft rim a few buffer pixels wide, so the spreading edge does not flicker.
  float w = max(fwidth(d) * 1.5, 1e-4);
  float lit = 1.0 - smoothstep(_CurRadius - w, _CurRadius + w, d);
  o_color = _MaskChannelCol * lit;
}
