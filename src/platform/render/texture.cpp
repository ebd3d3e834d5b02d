#include "platform/render/texture.h"

#include <map>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/render/first_use.h"
#include "platform/render/gl.h"
#include "platform/render/texture_recipe.h"

namespace ember {
namespace {

TexturePtr Generate(std::string_view name) {
    try {
        const TextureRecipe recipe(name);
        return std::make_shared<Texture>(
            std::string(name), recipe.width, recipe.height, [recipe] { return recipe.Paint(); }, recipe.options);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return Texture::FromBitmap(Bitmap(1, 1, kWhite));
    }
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::function<Bitmap()> source, TextureOptions options)
    : name(std::move(name)), width(width), height(height), source(std::move(source)), options(options) {}

Texture::~Texture() {
    if (glName && context == gl::Context()) glDeleteTextures(1, &glName);
}

TexturePtr Texture::Load(std::string_view name) {
    // Assets never change, so worlds may share what is made of them.
    static std::map<std::string, TexturePtr, std::less<>> loaded;
    const auto found = loaded.find(name);
    return found != loaded.end() ? found->second : loaded.emplace(name, Generate(name)).first->second;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    const int width = bitmap.width, height = bitmap.height;
    return std::make_shared<Texture>(
        "", width, height, [bitmap = std::move(bitmap)] { return bitmap; }, options);
}

TexturePtr Texture::Target(int width, int height) {
    return std::make_shared<Texture>("", std::max(width, 1), std::max(height, 1), nullptr, TextureOptions{});
}

unsigned Texture::GlName() {
    if (glName && context == gl::Context()) return glName;
    FirstUseTimer timer("texture");
    timer.name = name.empty() ? fmt::format("{}x{}", width, height) : name;
    context = gl::Context();
    glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    const Bitmap bitmap = source ? source() : Bitmap(width, height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return glName;
}

}  // namespace ember
