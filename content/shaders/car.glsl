// Car paint: three pattern-weighted colours with their own roughness, gloss and shine, reflections of the stage's
// surroundings with a Fresnel rim, a projected decal, the sun and the fog. The surroundings are the vehicle
// environment textures: rough paint reflects the blurred panorama, looked up at the vertices; glossy paint the sharp
// dual-paraboloid pair, or the sharp panorama with VEHICLEENVMAP_CUBE. Keywords: GLASS (tinted reflective glass),
// TRIM (vertex-coloured metal and rubber, alpha as shine), LAMP (unlit vertex colour), GLOW (a texture tinted by
// _Color, for the floor glow) and SHADOW with GLOW (the shadow, cast away from the sun and softened).
#define MESH_VERTEX_EXTRA
#include "common.glsl"

uniform sampler2D vehCubeTexLowFreq;   // panoramas: heading across, zenith on the top row, nadir on the bottom
uniform sampler2D vehCubeTexHighFreq;
uniform sampler2D vehDp1TexHighFreq;   // the hemisphere of directions with z >= 0
uniform sampler2D vehDp2TexHighFreq;   // and the other one
uniform vec4 VehShadow_shadowDir;      // the way the sunlight travels
uniform float VehShadow_softness;
uniform sampler2D _PatternTex;
uniform sampler2D _DecalTex;
uniform sampler2D _MainTex;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color;
uniform vec4 vehConstants0;  // x: ambient occlusion amount
uniform vec4 vehConstantsR;  // roughness, envmap gloss, envmap shininess of the red channel's paint
uniform vec4 vehConstantsG;
uniform vec4 vehConstantsB;
uniform vec4 _Decal0;  // rows of the decal projection: u, v and depth of a world position (x, y, z, 1)
uniform vec4 _Decal1;
uniform vec4 _Decal2;
uniform vec4 _Decal3;

const float SHADOW_LIFT = 0.45;  // metres: the height of the body whose shadow the quad stands for

vec2 Panorama(vec3 zDirection) {
    return vec2(atan(zDirection.x, zDirection.z) * 0.15915494 + 0.5, clamp(0.5 - 0.5 * zDirection.y, 0.01, 0.99));
}

#include "mesh.glsl"

#ifdef VERTEX
out vec3 v_rough;  // the blurred surroundings along the reflected view

vec3 MeshVertexExtra(vec3 zWorld, vec3 zNormal) {
#ifdef SHADOW
    // The shadow leans away from the sun as far as a body that high would throw it, and spreads as it softens.
    vec3 centre = u_model[3].xyz;
    vec3 travel = VehShadow_shadowDir.xyz;
    vec2 lean = travel.xz / max(-travel.y, 0.25) * SHADOW_LIFT;
    zWorld.xz = centre.xz + (zWorld.xz - centre.xz) * (1.0 + VehShadow_softness) + lean;
#endif
    vec3 reflected = reflect(normalize(zWorld - u_cameraPosition), zNormal);
    v_rough = texture(vehCubeTexLowFreq, Panorama(reflected)).rgb;
    return zWorld;
}
#endif

#ifdef FRAGMENT

in vec3 v_rough;

// The sharp surroundings seen along a unit direction.
vec3 Sharp(vec3 zDirection) {
#ifdef VEHICLEENVMAP_CUBE
    return texture(vehCubeTexHighFreq, Panorama(zDirection)).rgb;
#else
    vec2 p = zDirection.xy / (1.0 + abs(zDirection.z));
    vec2 uv = vec2(0.5 + 0.5 * p.x, 0.5 - 0.5 * p.y);
    return mix(texture(vehDp2TexHighFreq, uv).rgb, texture(vehDp1TexHighFreq, uv).rgb, step(0.0, zDirection.z));
#endif
}

float Fresnel(float zCosine, float zBase) {
    float facing = 1.0 - max(zCosine, 0.0);
    float square = facing * facing;
    return zBase + (1.0 - zBase) * square * square * facing;
}

// Diffuse and specular light on a surface of that albedo, plus the reflected surroundings.
vec3 Shade(vec3 zAlbedo, float zRoughness, float zGloss, float zShininess, float zOcclusion, float zBase) {
    vec3 normal = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPosition - v_world);
    vec3 toLight = -u_lightDirection;
    float diffuse = max(dot(normal, toLight), 0.0);
    float exponent = mix(4.0, 24.0 * zShininess * zShininess + 8.0, 1.0 - zRoughness);
    float specular = pow(max(dot(normalize(toLight + toEye), normal), 0.0), exponent) * (1.0 - 0.8 * zRoughness);
    vec3 reflected = reflect(-toEye, normal);
    float fresnel = Fresnel(dot(normal, toEye), zBase);
    vec3 sky = mix(Sharp(reflected), v_rough, zRoughness) * zGloss * fresnel * (1.0 - 0.6 * zRoughness);
    vec3 lit = zAlbedo * (u_ambient * zOcclusion + u_lightColor * diffuse);
    return lit + sky * zOcclusion + u_lightColor * specular * zShininess * 0.35;
}

void main() {
    float distanceToEye = distance(v_world, u_cameraPosition);
#if defined(GLOW)
    vec4 glow = _Color * texture(_MainTex, v_uv);
    o_color = vec4(glow.rgb * (1.0 - FogAmount(distanceToEye)), glow.a);
#elif defined(LAMP)
    o_color = vec4(ApplyFog(v_color.rgb, distanceToEye), 1.0);
#elif defined(GLASS)
    vec3 shaded = Shade(vec3(0.03, 0.04, 0.06), 0.05, 1.6, 2.0, 1.0, 0.12);
    o_color = vec4(ApplyFog(shaded, distanceToEye), 1.0);
#elif defined(TRIM)
    vec3 shaded = Shade(v_color.rgb, 1.0 - v_color.a, 2.0 * v_color.a, 1.0 + 2.0 * v_color.a, 1.0, 0.04 + 0.5 * v_color.a);
    o_color = vec4(ApplyFog(shaded, distanceToEye), 1.0);
#else
    // The pattern's channels share the surface out between the three paints.
    vec3 weights = texture(_PatternTex, v_uv).rgb;
    weights /= max(weights.r + weights.g + weights.b, 0.001);
    vec3 albedo = weights.r * _Color1.rgb + weights.g * _Color2.rgb + weights.b * _Color3.rgb;
    vec3 surface = weights.r * vehConstantsR.xyz + weights.g * vehConstantsG.xyz + weights.b * vehConstantsB.xyz;

    vec4 world = vec4(v_world, 1.0);
    vec3 decal = vec3(dot(_Decal0, world), dot(_Decal1, world), dot(_Decal2, world)) / max(dot(_Decal3, world), 1e-4);
    if (all(greaterThan(decal, vec3(0.0))) && all(lessThan(decal, vec3(1.0)))) {
        // The decal's v runs up its square; the picture's rows run down.
        vec4 ink = texture(_DecalTex, vec2(decal.x, 1.0 - decal.y));
        albedo = mix(albedo, ink.rgb, ink.a);
    }
    float occlusion = mix(1.0, v_color.r, clamp(vehConstants0.x, 0.0, 1.0));
    vec3 shaded = Shade(albedo, clamp(surface.x, 0.0, 1.0), surface.y * 0.5, surface.z * 0.5, occlusion, 0.04);
    o_color = vec4(ApplyFog(shaded, distanceToEye), 1.0);
#endif
}
#endif
