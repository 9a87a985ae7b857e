#pragma once

#include <compare>

#include <GLES3/gl3.h>

#include "engine/render/Batch.h"

namespace quillon {

/// The shader, compiled with no more in it than a kind of batch needs.
class Program {
public:
    struct Features {
        int textures = 0;
        bool shapes = false;
        bool blur = false;
        bool mask = false;

        static Features Of(const Batch& batch);
        auto operator<=>(const Features&) const = default;
    };

    explicit Program(Features features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use(Vec2 windowPixels) const;

private:
    GLuint name_ = glCreateProgram();
    GLint windowPixels_ = -1;
};

}  // namespace quillon
