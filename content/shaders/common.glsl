// What every world shader shares: the camera, the light and the fog, set by the renderer each draw.
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform mat3 u_normalMatrix;
uniform vec3 u_cameraPosition;
uniform float u_time;  // seconds of scaled time
uniform vec3 u_lightDirection;  // the way the light travels
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec4 u_fog;  // mode (0 none, 1 linear, 2 exponential), start, end, density
uniform vec4 u_fogColor;

// How much of the fog's colour covers a point at that distance from the camera, in metres.
float FogAmount(float zDistance) {
    if (u_fog.x > 1.5) return 1.0 - exp(-u_fog.w * zDistance);
    if (u_fog.x > 0.5) return clamp((zDistance - u_fog.y) / max(u_fog.z - u_fog.y, 0.001), 0.0, 1.0);
    return 0.0;
}

vec3 ApplyFog(vec3 zColor, float zDistance) { return mix(zColor, u_fogColor.rgb, FogAmount(zDistance)); }
