/*
 * Ties the life of an OpenGL object to a C++ owner that can be moved but not copied: construction
 * makes one name, destruction deletes it.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Drawing {

/// Owns one OpenGL object. It must end before its context does.
template <auto Make, auto Delete>
class GlObject {
public:
    GlObject() { Make(1, &name_); }
    // GL ignores name 0 when deleting, so a moved-from owner can end without harm.
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // After the swap `other` holds the old name and deletes it when it ends, so assigning a
    // temporary, as in `depths_ = {}`, frees the old object at once.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;

inline void SwitchGl(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// For the texture that is bound to `target`.
inline void SetSampling(GLenum target, GLint shrinking, GLint wrapping) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, shrinking);
    // Magnifying knows no mipmaps: GL_LINEAR_MIPMAP_NEAREST gives GL_LINEAR here.
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, shrinking == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrapping);
}

}  // namespace Drawing
