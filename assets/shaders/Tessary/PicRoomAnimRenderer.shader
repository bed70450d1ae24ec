// One fill animation's disc in the tween buffer. The quad is the filled regions' bounds; inside it the disc grows
// round "_Center" (the tap, in the quad's 0..1 space, x scaled by "_Aspect", the quad's width over height) to
// "_CurRadius" (in units of the quad's height). It lights only the pixels that the special mask "_MaskTex" marks
// in this animation's channel, and writes into that channel alone ("_MaskChannelCol"). Blended premultiplied, a
// green or blue disc adds to what is there; the alpha disc is drawn first, into the cleared buffer, so that the
// discs of the three channels never erase each other. "_RampTex" shades the disc from its centre to its rim;
// "_NoiseTex" roughens the rim (USE_NOISE).
#keywords USE_NOISE
uniform mat4 _MatrixMVP;
uniform vec4 _Center;
uniform float _Aspect;
uniform float _CurRadius;
uniform vec4 _MaskChannelCol;
uniform sampler2D _MaskTex;
uniform sampler2D _RampTex;
uniform sampler2D _NoiseTex;

#pass
#blend premultiplied
#vertex
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
out vec2 v_picture;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  // The tween buffer spans the picture, so the quad's place in it is the place in the picture.
  v_picture = a_position.xy;
}

#fragment
in vec2 v_uv;
in vec2 v_picture;
out vec4 o_color;

// The special mask keeps its 4-bit channels packed as they lie in memory: blue and alpha in the first byte (red
// here), red and green in the second (green).
vec4 UnpackMask(vec4 texel) {
  vec2 bytes = floor(texel.rg * 255.0 + 0.5);
  vec2 high = floor(bytes / 16.0);
  vec2 low = bytes - 16.0 * high;
  return vec4(high.y, low.y, high.x, low.x) / 15.0;
}

void main() {
  // A buffer pixel covers several picture pixels: it counts as marked when any of them is, so that the edge of a
  // region is not left waiting for the end of its animation.
  vec2 q = 0.375 * fwidth(v_picture);
  float marked = max(max(dot(UnpackMask(texture(_MaskTex, v_picture + vec2(-q.x, -q.y))), _MaskChannelCol),
                         dot(UnpackMask(texture(_MaskTex, v_picture + vec2(q.x, -q.y))), _MaskChannelCol)),
                     max(dot(UnpackMask(texture(_MaskTex, v_picture + vec2(-q.x, q.y))), _MaskChannelCol),
                         dot(UnpackMask(texture(_MaskTex, v_picture + vec2(q.x, q.y))), _MaskChannelCol)));
  marked = step(0.1, marked);
  vec2 p = (v_uv - _Center.xy) * vec2(_Aspect, 1.0);
  float d = length(p);
#ifdef USE_NOISE
  d += (texture(_NoiseTex, v_uv * 4.0).r - 0.5) * 0.05;
#endif
  // A soft rim a couple of buffer pixels wide, so that the spreading edge does not flicker.
  float w = max(fwidth(d) * 1.5, 1e-4);
  float disc = 1.0 - smoothstep(_CurRadius - w, _CurRadius + w, d);
  float shade = texture(_RampTex, vec2(clamp(d / max(_CurRadius, 1e-4), 0.0, 1.0), 0.5)).a;
  o_color = _MaskChannelCol * (disc * shade * marked);
}
