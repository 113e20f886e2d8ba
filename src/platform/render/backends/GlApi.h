/*
 * Describes, for desktop OpenGL and for WebGL 2, the table of GL functions the backend calls
 * through pointers, plus the two settings that differ between them. One macro list of type and
 * name pairs is the source of the table: GlApi expands it into its member pointers, which start
 * null. Load has to succeed on a table before GL is called through it, and it takes the loader as
 * an argument. Including this without the render module's own define stops the build.
 */
#pragma once
// The OpenGL 3.3 core entry points the GL backend uses, loaded through the context's own
// loader (the window's), so the render module links no GL library.
#ifndef RUBBLEX_INSIDE_platform_render
#error "platform/render/backends is the render module's own; use platform/render/Render.h"
#endif
#ifdef __EMSCRIPTEN__
// The browser's WebGL 2 is OpenGL ES 3.0: its shaders start with their own version line, and
// its textures take no blue-first data.
#include <GLES3/gl3.h>
// The version directive has to come before everything else in a shader, so this literal goes at
// the front of the source. The precision line is needed because ES fragment shaders have no
// default precision for float and fail to compile without one.
#define RUBBLEX_GL_SHADER_VERSION "#version 300 es\nprecision highp float;\n"
// Red and blue trade places between the two branches: the bytes 255, 0, 0, 255 are opaque red read
// as GL_RGBA but opaque blue read as GL_BGRA.
#define RUBBLEX_GL_TARGET_DATA_FORMAT GL_RGBA
#else
#include <GL/glcorearb.h>
// Without a version directive desktop GLSL is taken as 1.10. No precision line is needed here,
// since desktop floats have a default.
#define RUBBLEX_GL_SHADER_VERSION "#version 330 core\n"
// GL_BGRA names the layout of pixel data handed over, not a texture's internal format, which still
// has to be an RGBA one.
#define RUBBLEX_GL_TARGET_DATA_FORMAT GL_BGRA
#endif

#include "platform/render/OpenGlBackend.h"

namespace platform {

// Entries carry the GL name without its gl prefix, paired with the pointer type of that same
// function, since calls go through that type. Nothing separates the entries, so the macro passed
// as X must bring its own punctuation. Each line but the last needs its closing backslash, also
// when an entry is added at the end.
#define RUBBLEX_GL_FUNCTIONS(X)                                  \
    X(PFNGLGETSTRINGPROC, GetString)                             \
    X(PFNGLGETERRORPROC, GetError)                               \
    X(PFNGLVIEWPORTPROC, Viewport)                               \
    X(PFNGLCLEARCOLORPROC, ClearColor)                           \
    X(PFNGLCLEARPROC, Clear)                                     \
    X(PFNGLENABLEPROC, Enable)                                   \
    X(PFNGLDISABLEPROC, Disable)                                 \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                             \
    X(PFNGLDEPTHMASKPROC, DepthMask)                             \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)             \
    X(PFNGLCULLFACEPROC, CullFace)                               \
    X(PFNGLFRONTFACEPROC, FrontFace)                             \
    X(PFNGLSCISSORPROC, Scissor)                                 \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
    X(PFNGLREADPIXELSPROC, ReadPixels)                           \
    X(PFNGLFINISHPROC, Finish)                                   \
    X(PFNGLGENTEXTURESPROC, GenTextures)                         \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                         \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)         \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                       \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)     \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)       \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)               \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)         \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)               \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)         \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

// Calling an entry that is still null is undefined behaviour. On some platforms the addresses hold
// only for the context they were loaded from, so a table belongs with its context.
struct GlApi {
// Turns X(PFNGLCLEARPROC, Clear) into PFNGLCLEARPROC Clear = nullptr; with the semicolon supplied
// here.
#define RUBBLEX_GL_DECLARE(type, name) type name = nullptr;
    RUBBLEX_GL_FUNCTIONS(RUBBLEX_GL_DECLARE)
#undef RUBBLEX_GL_DECLARE

    // Fills every entry; false with the first missing name in `missing`.
    bool Load(GlProcLoader loader, const char** missing);
};

}  // namespace platform
