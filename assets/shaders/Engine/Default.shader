// Textured and tinted by the vertex colour: sprites and UI graphics. A UI graphic may give a rounded rectangle in
// a_uv1 (its place relative to the centre, half size) and a_uv2 (radii: top-left, top-right, bottom-right,
// bottom-left); the edge is anti-aliased over one screen pixel at any scale. GREY draws in greys.
#keywords GREY

uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_uv1;
in vec4 a_uv2;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
flat out vec4 v_radii;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_shape = a_uv1;
  v_radii = a_uv2;
}

#fragment
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
flat in vec4 v_radii;
out vec4 o_color;

// Signed distance from p to a box of half size b around the origin whose corners are rounded by r.
float RoundedBox(vec2 p, vec2 b, vec4 r) {
  float radius = p.x > 0.0 ? (p.y > 0.0 ? r.y : r.z) : (p.y > 0.0 ? r.x : r.w);
  vec2 q = abs(p) - b + radius;
  return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
#ifdef GREY
  color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
  if (v_radii != vec4(0.0)) {
    float d = RoundedBox(v_shape.xy, v_shape.zw, v_radii);
    color.a *= clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
  }
  o_color = color;
}
