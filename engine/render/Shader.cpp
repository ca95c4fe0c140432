#include "engine/render/Shader.h"

#include <map>
#include <memory>

#include "engine/log/Log.h"

namespace Engine {

namespace {

using ShaderTable = std::map<std::string, std::unique_ptr<Shader>, std::less<>>;

ShaderTable MakeBuiltIns() {
    ShaderTable table;
    auto add = [&](const char* name, ShaderEffect effect) {
        ShaderDesc desc;
        desc.effect = effect;
        table.emplace(name, std::make_unique<Shader>(name, desc));
    };
    add("Engine/Plain", ShaderEffect::Plain);
    add("Engine/Tinted", ShaderEffect::Tinted);
    add("Engine/Gray", ShaderEffect::Gray);
    add("Engine/MaskedTile", ShaderEffect::MaskedTile);
    return table;
}

ShaderTable& Table() {
    static ShaderTable table = MakeBuiltIns();
    return table;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    auto found = Table().find(name);
    if (found == Table().end()) {
        Log::Warning("Shader: no shader named '" + std::string(name) + "'");
        return nullptr;
    }
    return found->second.get();
}

const Shader* Shader::Register(std::string name, ShaderDesc desc) {
    auto found = Table().find(name);
    if (found != Table().end()) {
        found->second->m_Desc = std::move(desc);
        return found->second.get();
    }
    auto shader = std::make_unique<Shader>(name, std::move(desc));
    return Table().emplace(std::move(name), std::move(shader)).first->second.get();
}

const Shader* Shader::GetPlain() {
    return Table().find("Engine/Plain")->second.get();
}

}  // namespace Engine
