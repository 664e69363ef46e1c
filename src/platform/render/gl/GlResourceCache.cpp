/*
 * Uploads meshes and bitmaps to GL on first request and reuses those copies until the source's
 * version changes or they have gone unused for too long. Mesh, texture and atlas lookups stamp
 * what they hand out with the current frame number, and EndFrame measures age against the same
 * counter. Bitmaps for quads go to the shared atlas, with a texture of their own as the fallback.
 * EndFrame also restarts the upload count, so the count has to be read before that call.
 */
#include "platform/render/gl/GlResourceCache.h"

#include <algorithm>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Mesh.h"

namespace platform::gl {

namespace {
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// Whether all three corners of every triangle carry the same normal, so a face's lighting can
// be worked out once per vertex.
bool FlatFaces(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
    // The comparison is exact, with no tolerance: normals that differ in the last bit make the
    // mesh count as smooth.
    auto same = [&](uint32_t a, uint32_t b) {
        return std::equal(vertices[a].normal, vertices[a].normal + 3, vertices[b].normal);
    };
    // Writing the bound as i + 2 < size avoids unsigned wrap-around on an empty list and ignores
    // an incomplete last triangle. A mesh without triangles counts as flat.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!same(indices[i], indices[i + 1]) || !same(indices[i], indices[i + 2])) {
            return false;
        }
    }
    return true;
}

void FreeMesh(GlMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
}

// Textures are kept premultiplied so that linear filtering never darkens transparent edges.
void Upload(GLuint texture, const Bitmap& bitmap) {
    std::vector<Rgba8> premultiplied(bitmap.Pixels());
    for (Rgba8& p : premultiplied) {
        // Adding 127 rounds to the nearest value instead of down: 200 at alpha 130 gives 26127 /
        // 255 = 102, where plain division gives 101.
        p.r = static_cast<uint8_t>((p.r * p.a + 127) / 255);
        p.g = static_cast<uint8_t>((p.g * p.a + 127) / 255);
        p.b = static_cast<uint8_t>((p.b * p.a + 127) / 255);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed in the vector, so the unpack alignment is set to 1 to rule out
    // padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, premultiplied.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}
}  // namespace

GlResourceCache::GlResourceCache() {
    glGenBuffers(1, &instanceBuffer_);
}

GlResourceCache::~GlResourceCache() {
    glDeleteBuffers(1, &instanceBuffer_);
    // The atlas frees its pages in its own destructor, which runs after this body.
    for (auto& entry : meshes_) {
        FreeMesh(entry.second);
    }
    for (auto& entry : textures_) {
        glDeleteTextures(1, &entry.second.texture);
    }
    if (white_) {
        glDeleteTextures(1, &white_);
    }
}

const GlMesh& GlResourceCache::MeshFor(const Mesh& mesh) {
    auto found = meshes_.find(mesh.id);
    if (found != meshes_.end()) {
        // The stamp goes on before the version check, but a stale entry is erased anyway and its
        // replacement is stamped at the end.
        found->second.lastUsedFrame = frame_;
        if (found->second.version == mesh.Version()) {
            return found->second;
        }
        // The map holds plain GL names, so erasing the entry alone would leak the GL objects. A
        // reference returned earlier for this mesh ends here.
        FreeMesh(found->second);
        meshes_.erase(found);
    }
    std::vector<MeshVertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 p = mesh.positions[i];
        // Missing normals point up and missing uvs are zero, so short arrays are padded rather
        // than read past their end.
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    // Indices that point past the vertices would read out of bounds on the GPU: drop them.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t* t = &mesh.indices[i];
        if (t[0] < vertices.size() && t[1] < vertices.size() && t[2] < vertices.size()) {
            indices.insert(indices.end(), t, t + 3);
        }
    }
    GlMesh gpu;
    // This looks at the filtered indices, since the comparison reads vertices by index and would
    // run out of bounds on the raw ones.
    gpu.flatFaces = FlatFaces(vertices, indices);
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // layouts set below.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // An attribute pointer captures the array buffer bound when it is set, so from here on the
    // attributes read the shared instance buffer while 0 to 2 keep the mesh's own.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    auto instanced = [](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(offset));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(index, 1);
    };
    // A matrix attribute takes one location per column: column 2 of the model matrix is location
    // 5, 32 bytes into the field.
    for (GLuint column = 0; column < 4; ++column) {
        instanced(3 + column, 4, offsetof(MeshInstance, model) + column * 4 * sizeof(float));
    }
    for (GLuint column = 0; column < 3; ++column) {
        instanced(7 + column, 3, offsetof(MeshInstance, normalMatrix) + column * 3 * sizeof(float));
    }
    instanced(10, 4, offsetof(MeshInstance, colour));
    instanced(11, 4, offsetof(MeshInstance, uvTransform));
    instanced(12, 1, offsetof(MeshInstance, lit));
    // Unbinding keeps later index buffer binds from changing this mesh's vertex array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    gpu.version = mesh.Version();
    gpu.lastUsedFrame = frame_;
    ++uploads_;
    // Inserting other meshes leaves this reference valid, because an unordered_map does not move
    // its elements when it rehashes.
    return meshes_.emplace(mesh.id, gpu).first->second;
}

GLuint GlResourceCache::TextureFor(const Bitmap* bitmap) {
    if (!bitmap || bitmap->Empty()) {
        if (!white_) {
            glGenTextures(1, &white_);
            Upload(white_, Bitmap(1, 1, {255, 255, 255, 255}));
        }
        return white_;
    }
    // A bitmap seen for the first time gets an entry with texture 0 and version 0, so any non-zero
    // version leads to an upload below.
    GlTexture& entry = textures_[bitmap->Id()];
    if (!entry.texture) {
        glGenTextures(1, &entry.texture);
    }
    if (entry.version != bitmap->Version()) {
        Upload(entry.texture, *bitmap);
        // Opacity is worked out before ReleasePixels, while the pixels are certain to be there.
        const auto& pixels = bitmap->Pixels();
        entry.opaque =
            std::all_of(pixels.begin(), pixels.end(), [](const Rgba8& p) { return p.a == 255; });
        bitmap->ReleasePixels();
        entry.version = bitmap->Version();
        ++uploads_;
    }
    entry.lastUsedFrame = frame_;
    return entry.texture;
}

bool GlResourceCache::TextureOpaque(const Bitmap* bitmap) const {
    if (!bitmap || bitmap->Empty()) {
        return true;
    }
    auto found = textures_.find(bitmap->Id());
    // A bitmap that has not been through TextureFor counts as not opaque.
    return found != textures_.end() && found->second.opaque;
}

AtlasRegion GlResourceCache::QuadTextureFor(const Bitmap* bitmap) {
    // whiteQuad_ is a member, so its id stays the same and plain white quads share one place in
    // the atlas.
    const Bitmap& shown = bitmap && !bitmap->Empty() ? *bitmap : whiteQuad_;
    if (auto region = atlas_.RegionFor(shown, frame_, uploads_)) {
        return *region;
    }
    return AtlasRegion{TextureFor(&shown)};
}

void GlResourceCache::EndFrame(uint64_t keepFrames) {
    // The guard stops the unsigned subtraction from wrapping in the first frames. At frame 400
    // with 300 kept, pages last used before frame 100 go, the same limit as for meshes and
    // textures below.
    atlas_.FreeUnusedSince(frame_ > keepFrames ? frame_ - keepFrames : 0);
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsedFrame > keepFrames) {
            FreeMesh(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > keepFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
    uploads_ = 0;
}

}  // namespace platform::gl
