/*
 * Keeps saved games as one JSON file per slot in the data folder. The three calls go through
 * Attempt, so they answer in a later frame and fail without a sign-in. Opening a slot touches no
 * file; Commit replaces the slot's file whole and ReadSlot reads it back.
 */
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/host/games_service.h"
#include "platform/storage/data_folder.h"

namespace ember::host {
namespace {

std::string SlotPath(const std::string& slot) {
    return DataPath("cloud_" + slot + ".json");
}

// Tells two cases apart: a slot that was never written gives a game with empty data, while a file
// that does not parse gives none.
std::optional<SavedGame> ReadSlotFile(const std::string& slot) {
    if (!FileExists(SlotPath(slot))) return SavedGame{};
    try {
        const Json json = Json::Parse(ReadFile(SlotPath(slot)).value_or(""), slot);
        return SavedGame{json["description"].AsString(), json["playedSeconds"].AsInt(), json["data"].AsString()};
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

void GamesService::OpenSlot(const std::string& /*slot*/, std::function<void(bool)> answer) {
    // Opening also needs EnableSavedGames, which is looked at when the answer is due.
    Attempt(&FaultPlan::cloudOpen, [=, this](bool allowed) { answer(allowed && savedGamesEnabled); });
}

void GamesService::Commit(const std::string& slot, SavedGame game, std::function<void(bool)> answer) {
    Attempt(&FaultPlan::cloudTransfer, [=](bool allowed) {
        JsonWriter json;
        json.BeginObject().Member("description", game.description).Member("playedSeconds", game.playedSeconds);
        json.Member("data", game.data).EndObject();
        // A refused call stops before ReplaceFile, so the earlier save stays as it was.
        answer(allowed && !ReplaceFile(SlotPath(slot), json.Text()));
    });
}

void GamesService::ReadSlot(const std::string& slot, std::function<void(const std::optional<SavedGame>&)> answer) {
    Attempt(&FaultPlan::cloudTransfer, [=](bool allowed) {
        std::optional<SavedGame> game = allowed ? ReadSlotFile(slot) : std::nullopt;
        // Garbage here is a save cut in half: 9 bytes of data become 4. The description and the
        // time stay whole, so the damage shows only when the data is used.
        if (game && Faults().cloudTransfer == Fault::Garbage) game->data.resize(game->data.size() / 2);
        answer(game);
    });
}

}  // namespace ember::host
