// One or two slanted light bands swept across the graphic as _FlowLightTweenFactor goes from 0 to 1. A band leans
// by _FlowLightRotateOffset, sits _FlowLightOffsetX_n from the sweep's place, is _FlowLightWidth_n wide (fractions
// of the width) and fades over _FlowLightSmooth. USE_LAYER2 adds the second band, USE_BLEND_ADD adds the light
// rather than laying it over. The effect gives the rectangle place in a_uv1.xy.
#keywords USE_LAYER2 USE_BLEND_ADD

uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _FlowLightTweenFactor;
uniform vec4 _FlowLightColor;
uniform float _FlowLightRotateOffset;
uniform float _FlowLightSmooth;
uniform float _FlowLightOffsetX_1;
uniform float _FlowLightWidth_1;
uniform float _FlowLightOffsetX_2;
uniform float _FlowLightWidth_2;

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

float Band(float along, float offset, float width) {
  float centre = mix(-0.5 - width, 1.5 + width, _FlowLightTweenFactor) + offset;
  float d = abs(along - centre);
  return 1.0 - smoothstep(width, width + max(_FlowLightSmooth, 1e-4), d);
}

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  float along = v_rect.x + (v_rect.y - 0.5) * _FlowLightRotateOffset;
  float light = Band(along, _FlowLightOffsetX_1, _FlowLightWidth_1);
#ifdef USE_LAYER2
  light = max(light, Band(along, _FlowLightOffsetX_2, _FlowLightWidth_2));
#endif
  float amount = light * _FlowLightColor.a;
#ifdef USE_BLEND_ADD
  color.rgb += _FlowLightColor.rgb * amount;
#else
  color.rgb = mix(color.rgb, _FlowLightColor.rgb, amount);
#endif
  o_color = color;
}
