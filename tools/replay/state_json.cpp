// The game's state after a frame, written as one line of JSON.
#include "tools/replay/state_json.h"

#include <sstream>

#include "phases/phases.h"

namespace brenmoor::replay {

namespace {

// Builds one line of JSON from the game's state. StateJson chains calls on a JsonObject, which
// puts in the braces and commas as it goes, so fields come out in call order. The portals, busy
// flags and board are rendered to strings by their own functions and inserted through Raw. Close
// comes last and returns the finished text.
class JsonObject {
 public:
  // The value is written as its stream operator prints it, so a bool would come out as 1 or 0;
  // Flag exists for those.
  template <typename T>
  JsonObject& Field(const char* name, const T& value) {
    Key(name);
    out_ << value;
    return *this;
  }
  // Nothing is escaped, so the name and value must hold no quotes, backslashes or control
  // characters.
  JsonObject& Text(const char* name, const char* value) {
    Key(name);
    out_ << '"' << value << '"';
    return *this;
  }
  JsonObject& Flag(const char* name, bool value) {
    Key(name);
    out_ << (value ? "true" : "false");
    return *this;
  }
  JsonObject& Cell(const char* name, std::int32_t row, std::int32_t col) {
    Key(name);
    out_ << '[' << row << ',' << col << ']';
    return *this;
  }
  // `json` must already be valid JSON, as it goes in unquoted and unchecked.
  JsonObject& Raw(const char* name, const std::string& json) {
    Key(name);
    out_ << json;
    return *this;
  }
  // The opening brace is written by the first Key, so at least one field must come before this
  // call.
  std::string Close() { return out_.str() + "}"; }

 private:
  void Key(const char* name) {
    // The first key opens the object and later ones are preceded by a comma, giving {"a":1,"b":2
    // until Close.
    out_ << (first_ ? "{" : ",") << '"' << name << "\":";
    first_ = false;
  }

  std::ostringstream out_;
  bool first_ = true;
};

// Each id's own cell is kept under its partner's slot.
std::string PortalsJson(const Game& game) {
  std::ostringstream out;
  out << '{';
  // Ids start at 2, so a top id below that gives an empty object; the second bound keeps the loop
  // within the portal ids.
  for (int id = 2; id <= game.portal_top_id && id < PORTAL_IDS; ++id) {
    // Flipping the lowest bit pairs 2 with 3 and 4 with 5, so the cell printed for id 2 is read
    // from slot 3.
    int partner = id ^ 1;
    out << (id > 2 ? "," : "") << '"' << id << "\":[" << game.portal_row[partner] << ','
        << game.portal_col[partner] << ']';
  }
  out << '}';
  return out.str();
}

std::string BusyJson(const Game& game) {
  std::ostringstream out;
  out << '[';
  // Every pair is listed, whatever the top id, so a flag's position is its pair number.
  for (int pair = 0; pair < PORTAL_PAIRS; ++pair) {
    out << (pair ? "," : "") << (game.portal_busy[pair] ? "true" : "false");
  }
  out << ']';
  return out.str();
}

std::string BoardJson(const Game& game) {
  std::ostringstream out;
  out << '[';
  // The outer array holds rows and each inner one its columns, so a reader indexes it as
  // [row][col], like the board itself.
  for (int row = 0; row < BOARD_SIZE; ++row) {
    out << (row ? ",[" : "[");
    for (int col = 0; col < BOARD_SIZE; ++col) out << (col ? "," : "") << game.board[row][col];
    out << ']';
  }
  out << ']';
  return out.str();
}

}  // namespace

std::string StateJson(const Game& game, long long frame) {
  JsonObject json;
  json.Field("frame", frame)
      .Text("phase", PhaseName(game.phase))
      .Field("level", game.level)
      .Field("score", game.score)
      .Field("lives", game.lives)
      .Field("energy", game.energy)
      .Field("food_left", game.food_left)
      .Field("grow_left", game.grow_left)
      .Field("heading", game.heading)
      .Field("wanted_heading", game.wanted_heading)
      .Field("last_heading", game.last_heading)
      .Field("step_period", game.step_period)
      .Field("step_wait", game.step_wait)
      .Field("intro_frames", game.intro_frames)
      .Field("complete_frames", game.complete_frames)
      .Field("dying_frames", game.dying_frames)
      .Flag("blink", game.blink)
      .Field("retry_level", game.retry_level)
      .Cell("head", game.head_row, game.head_col)
      .Cell("tail", game.tail_row, game.tail_col)
      .Field("portal_top_id", game.portal_top_id)
      .Raw("portals", PortalsJson(game))
      .Raw("portal_busy", BusyJson(game))
      .Flag("no_walls", game.no_walls)
      .Flag("timed_mode", game.timed_mode)
      .Field("key_lock_until", game.key_lock_until)
      .Field("frame_due", game.frame_due)
      .Raw("board", BoardJson(game));
  return json.Close();
}

}  // namespace brenmoor::replay
