// A light texture swept across the graphic: _FlowLightTex, shifted across by _OffsetX in fractions of the width and
// scaled by _FlowLightMultiplier, brightens the graphic where it is opaque. The effect gives the rectangle place in
// a_uv1.xy.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform sampler2D _FlowLightTex;
uniform float _FlowLightMultiplier;
uniform float _OffsetX;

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
  vec2 light_uv = v_rect - vec2(_OffsetX, 0.0);
  vec4 light = texture(_FlowLightTex, light_uv);
  float inside = step(0.0, light_uv.x) * step(light_uv.x, 1.0);
  color.rgb += light.rgb * light.a * _FlowLightMultiplier * inside;
  o_color = color;
}
