/*
 * Gathers a model file and the files it is based on into tables whose entries keep one layer per
 * file. Load runs Include, which goes through the bases before it adds the file's own layers, so
 * layers run from oldest to newest. Entry then answers a key from the newest layer that has it.
 */
#include "platform/modelling/model_source.h"

#include <algorithm>
#include <set>

#include "platform/core/assets.h"

namespace ember {
namespace {

void Include(ModelSource& source, const std::string& name, std::set<std::string>& included) {
    // The name is noted before the bases are read, so a circle of bases ends here, and a base
    // reached in two ways counts once, at its first place.
    if (!included.insert(name).second) return;
    const Json file = LoadAsset("models/" + name + ".json");
    file.AllowKeys({"base", "scale", "palette", "shade", "flat", "coarse", "subdivide", "parts", "points", "bones",
                    "poses", "clips", "waves", "states", "when"});

    const Json bases = file["base"];
    if (bases.IsString()) Include(source, bases.AsString(), included);
    if (bases.IsArray()) {
        for (const std::string& base : bases.AsStrings()) Include(source, base, included);
    }

    source.settings.layers.push_back(file);
    // A list of parts becomes one entry under the file's own name, so an heir can drop the whole
    // list by setting that name to null.
    if (file["parts"].IsArray())
        source.parts.Add(name, file["parts"]);
    else
        source.parts.AddMembers(file["parts"]);
    source.palette.AddMembers(file["palette"]);
    source.points.AddMembers(file["points"]);
    source.bones.AddMembers(file["bones"]);
    source.poses.AddMembers(file["poses"]);
    source.clips.AddMembers(file["clips"]);
    source.waves.AddMembers(file["waves"]);
    source.states.AddMembers(file["states"]);
    // emplace keeps the earlier file's condition when an heir changes the same state.
    for (const auto& [state, layer] : file["states"].Members()) source.fileConditions.emplace(state, file["when"]);
}

}  // namespace

const Json& Entry::Holder(std::string_view key) const {
    const auto holder = std::find_if(layers.rbegin(), layers.rend(), [&](const Json& layer) { return layer.Has(key); });
    // Where no layer has the key the newest stands in, so there must be at least one layer.
    return holder == layers.rend() ? Newest() : *holder;
}

Json Entry::operator[](std::string_view key) const {
    return Holder(key)[key];
}

void Entry::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Json& layer : layers) layer.AllowKeys(keys);
}

// The pointer leads into `entries`, so it holds only until the table is next changed.
const Entry* Table::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

void Table::Add(const std::string& name, const Json& layer) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (layer.IsNull()) {
        // All older layers go too, so a later file that names the entry again starts afresh at the
        // end of the order.
        if (found != entries.end()) entries.erase(found);
    } else if (found == entries.end()) {
        entries.push_back({name, {layer}});
    } else {
        found->layers.push_back(layer);
    }
}

void Table::AddMembers(const Json& object) {
    for (const auto& [name, layer] : object.Members()) Add(name, layer);
}

ModelSource ModelSource::Load(std::string_view name) {
    ModelSource source;
    std::set<std::string> included;
    Include(source, std::string(name), included);
    source.scale = source.settings.Get("scale", 1.0f);
    if (source.scale <= 0) source.settings["scale"].Fail("must be above 0");
    return source;
}

}  // namespace ember
