// A guide's veil: the graphic everywhere except a soft round hole at (_CenterX, _CenterY), in fractions of the
// rectangle, of radius _Radius in fractions of its width; _Aspect (height / width) keeps the hole round.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _Radius;
uniform float _Smooth;
uniform float _CenterX;
uniform float _CenterY;
uniform float _Aspect;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_uv1;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_rect;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_rect = a_uv1.xy;
}

#fragment
in vec2 v_uv;
in vec4 v_color;
in vec2 v_rect;
out vec4 o_color;

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  vec2 p = v_rect - vec2(_CenterX, _CenterY);
  p.y *= _Aspect;
  float d = length(p);
  float soft = max(_Smooth, fwidth(d));
  color.a *= smoothstep(_Radius, _Radius + soft, d);
  o_color = color;
}
