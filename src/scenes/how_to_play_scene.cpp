/*
 * Builds a scene of illustrated text panels that explain the game under the house rules in force.
 * The rule flags are read once, while the panel contents are put together as plain data; a second
 * step turns each entry into scene objects at its portrait place. The landscape table finds those
 * objects by name, so layOut runs after everything it lists exists. The close button and the
 * escape object both lead to the Rules scene.
 */
#include <string>
#include <vector>

#include "core/app_controller.hpp"
#include "core/house_rules.hpp"
#include "platform/engine/engine.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/ui_kit.hpp"
#include "setup/scene_manager.hpp"
#include "shell/flow/escape_script.hpp"

namespace scenes {
namespace {

namespace palette = art::palette;
namespace sprite = art::sprite;
using platform::SceneObject;
using platform::Vec2;

constexpr std::string_view kTitle = "How to play";
constexpr Vec2 kPanelSize{9.4f, 8.8f};
// Heights in a panel are measured from its centre. A panel 8.8 tall ends at 4.4 above and below,
// so a heading 0.62 high centred at 3.6 reaches 3.91 and stays inside.
constexpr float kHeadingY = 3.6f;
constexpr float kHeadingHeight = 0.62f;
constexpr float kPictureY = 1.95f;
constexpr float kBodyY = -0.4f;
constexpr float kBodyLine = 0.5f;
constexpr float kFirstBadgeY = -2.5f;
// Two badges fit: the second sits at -2.5 - 0.85 = -3.35, and its switch, 0.65 high, ends at
// -3.675. A third at -4.2 would end at -4.525, past the panel's lower edge at -4.4.
constexpr float kBadgeSpacing = 0.85f;
constexpr float kBadgeTextHeight = 0.45f;
// The switch is 1.3 wide around -3.75 and so ends at -3.1, which leaves a gap of 0.2 before the
// text.
constexpr float kBadgeTextLeft = -2.9f;

/// One sprite of a panel's picture, in the panel's units around the picture's centre.
struct Piece {
    std::string_view sprite;
    Vec2 at;
    float size;
};

/// A house rule a panel depends on, shown with its switch as it stands.
struct Badge {
    // Becomes part of the row's object name, as in "RuleTurnOnKilling"; the player sees only
    // `caption`.
    std::string_view flagName;
    bool on;
    std::string_view caption;
};

// The heading is a view of a literal, but the body owns its text because some bodies are joined at
// run time. `name` becomes the scene object's name and must match its entry in kLandscape.
struct Panel {
    std::string name;
    std::string_view heading;
    std::string body;
    std::vector<Piece> picture;
    std::vector<Badge> badges;
};

/// The six panels as the house rules stand now: each says what a match does with them.
std::vector<Panel> panels() {
    using App = AppController;
    const std::string_view red = sprite::kPawn[0], blue = sprite::kPawn[1], green = sprite::kPawn[3];
    const std::string_view cell = sprite::kCellTrack;
    std::vector<Panel> out;
    out.push_back({"PanelAim",
                   "The aim",
                   "Race your pawns once round\nthe track, then up your own\nhome column to the goal.",
                   {{sprite::kCellHome[0], {-3.2f, 0}, 1},
                    {sprite::kCellHome[0], {-2.2f, 0}, 1},
                    {sprite::kCellHome[0], {-1.2f, 0}, 1},
                    {red, {-2.2f, 0}, 0.8f},
                    {sprite::kBoardCentre, {1.2f, 0}, 2.2f},
                    {red, {3.3f, 0}, 0.8f}},
                   {}});
    // Die faces are indexed one below their number: kDiceFaces[4] is the 5, while [1] and [2] are
    // the 2 and 3 that add up to it. Despite its name, the flag here decides whether a sum of 5
    // counts.
    out.push_back({"PanelEnter",
                   "Coming out",
                   App::SixAlsoBringsCoinOut
                       ? "A 5 on a die, or two dice\nadding up to 5, brings a pawn\nout onto its start cell."
                       : "Only a die showing 5 brings\na pawn out onto its start\ncell.",
                   {{sprite::kYard[0], {-3.1f, 0}, 2.2f},
                    {sprite::kDiceFaces[4], {-0.9f, 0.55f}, 0.9f},
                    {sprite::kDiceFaces[1], {-1.4f, -0.55f}, 0.9f},
                    {sprite::kDiceFaces[2], {-0.4f, -0.55f}, 0.9f},
                    {sprite::kCellStart[0], {2.6f, 0}, 1.2f},
                    {red, {2.6f, 0}, 0.9f}},
                   {{"SixAlsoBringsCoinOut", App::SixAlsoBringsCoinOut, "Sum of 5"}}});
    // The chooser shares the pawn's x of -0.8 and sits higher, so it appears over that pawn. No
    // flag changes this text, hence the empty badge list.
    out.push_back({"PanelMove",
                   "Moving",
                   "Each die moves one pawn by\nits number. Tap a pawn, then\npick the die it moves by.",
                   {{sprite::kDiceFaces[3], {-3.3f, 0.3f}, 0.9f},
                    {sprite::kDiceFaces[1], {-2.3f, 0.3f}, 0.9f},
                    {cell, {-0.8f, -0.5f}, 1},
                    {cell, {0.2f, -0.5f}, 1},
                    {cell, {1.2f, -0.5f}, 1},
                    {cell, {2.2f, -0.5f}, 1},
                    {cell, {3.2f, -0.5f}, 1},
                    {red, {-0.8f, -0.5f}, 0.8f},
                    {sprite::kUiChooser, {-0.8f, 0.65f}, 1.3f}},
                   {}});
    // The bonus is read from house_rules, so the text follows that constant. The safe marker is
    // listed after its cell and before the green pawn, which puts it between the two.
    out.push_back({"PanelCapture",
                   "Captures and safe cells",
                   App::TurnOnKilling
                       ? "Land on an opponent to send\nit to its yard for a " +
                             std::to_string(house_rules::kCaptureBonus) + "-cell\nmove. Safe cells protect."
                       : "Land on an opponent to send\nit to its yard. Pawns on safe\ncells cannot be captured.",
                   {{cell, {-2.5f, 0}, 1},
                    {cell, {-1.5f, 0}, 1},
                    {cell, {-0.5f, 0}, 1},
                    {cell, {0.5f, 0}, 1},
                    {cell, {1.5f, 0}, 1},
                    {cell, {2.5f, 0}, 1},
                    {sprite::kCellSafeMarker, {2.5f, 0}, 1},
                    {red, {-2.5f, 0}, 0.8f},
                    {blue, {0.5f, 0}, 0.8f},
                    {green, {2.5f, 0}, 0.8f}},
                   {{"TurnOnKilling", App::TurnOnKilling, "Capture bonus"},
                    {"ShowSafeCell", App::ShowSafeCell, "Safe cells marked"}}});
    // The first part is made a std::string because two character pointers cannot be added. The two
    // green pawns stand 0.15 either side of x = 1.0 and 0.2 above and below the middle, so both
    // show on one cell.
    out.push_back(
        {"PanelBlockade",
         "Blockades and doubles",
         std::string("Two of your pawns on a cell\nblock every pawn. Doubles\nbreak it if its pawns can\nmove") +
             (App::SixGivesAnotherTurn ? ", then roll again." : ". No extra roll."),
         {{cell, {-2.0f, 0}, 1},
          {cell, {-1.0f, 0}, 1},
          {cell, {0, 0}, 1},
          {cell, {1.0f, 0}, 1},
          {blue, {-2.0f, 0}, 0.8f},
          {green, {0.85f, 0.2f}, 0.8f},
          {green, {1.15f, -0.2f}, 0.8f},
          {sprite::kDiceFaces[2], {2.8f, 0}, 0.9f},
          {sprite::kDiceFaces[2], {3.8f, 0}, 0.9f}},
         {{"SixGivesAnotherTurn", App::SixGivesAnotherTurn, "Doubles roll again"}}});
    // Two independent flags give one sentence each, so four bodies are possible. The first
    // sentence ends with the line break that separates it from the second.
    std::string home = App::MustKillAnOpponent ? "Capture once before your\npawns may turn home.\n"
                                               : "After one lap a pawn turns\ninto its home column.\n";
    home += App::TurnOnReachingHome ? "The goal earns a " + std::to_string(house_rules::kHomeBonus) + "-cell move."
                                    : "The goal earns no bonus.";
    out.push_back({"PanelHome",
                   "Home and bonuses",
                   home,
                   {{sprite::kCellHome[3], {-2.6f, 0}, 1},
                    {sprite::kCellHome[3], {-1.6f, 0}, 1},
                    {sprite::kCellHome[3], {-0.6f, 0}, 1},
                    {green, {-0.6f, 0}, 0.8f},
                    {sprite::kBoardCentre, {1.4f, 0}, 2.0f},
                    {sprite::kFirework[3], {1.4f, 0}, 2.0f}},
                   {{"TurnOnReachingHome", App::TurnOnReachingHome, "Home bonus"},
                    {"MustKillAnOpponent", App::MustKillAnOpponent, "Capture before going home"}}});
    return out;
}

void addBadge(SceneObject& panel, const Badge& badge, float y, int order) {
    SceneObject& row = ui::place("Rule" + std::string(badge.flagName), &panel, {0, y});
    ui::sprite("Switch", &row, {-3.75f, 0}, badge.on ? sprite::kUiSwitchOn : sprite::kUiSwitchOff, {1.3f, 0.65f},
               order);
    const std::string caption = std::string(badge.caption) + (badge.on ? ": on" : ": off");
    // Labels are centred on their object: start this one just right of the switch.
    const float halfWidth = ui::textWidth(caption, kBadgeTextHeight, true) / 2;
    // The height and the last flag must be the same as in the textWidth call, or the left edge
    // shifts. A caption 3 wide is centred at -2.9 + 1.5 = -1.4 and so starts at -2.9, as does one
    // of another length.
    ui::label("Text", &row, {kBadgeTextLeft + halfWidth, 0}, caption, kBadgeTextHeight, order,
              ui::tint(badge.on ? palette::kInk : palette::kSlate), true);
}

// The panel has no parent, and its parts hang from it, so moving the panel for landscape takes
// them along.
void addPanel(const Panel& content, Vec2 at) {
    const int order = ui::kContentOrder;
    SceneObject& panel = ui::sprite(content.name, nullptr, at, sprite::kUiPanel, kPanelSize, order);
    ui::label("Heading", &panel, {0, kHeadingY}, content.heading, kHeadingHeight, order + 1, ui::tint(palette::kInk),
              true);
    SceneObject& picture = ui::place("Picture", &panel, {0, kPictureY});
    // The order rises with each piece, so a later entry covers an earlier one: cells must come
    // before the pawns on them. The ten pieces of PanelCapture take order + 1 to order + 10.
    int pieceOrder = order + 1;
    for (const Piece& piece : content.picture)
        ui::sprite("Piece", &picture, piece.at, piece.sprite, {piece.size, piece.size}, pieceOrder++);
    ui::label("Body", &panel, {0, kBodyY}, content.body, kBodyLine, order + 1, ui::tint(palette::kSlate));
    float y = kFirstBadgeY;
    for (const Badge& badge : content.badges) {
        addBadge(panel, badge, y, order + 1);
        y -= kBadgeSpacing;
    }
}

/// Portrait: two columns of three panels; landscape: three columns of two.
constexpr Vec2 kPortraitPanels[] = {{-4.85f, 8.9f}, {4.85f, 8.9f},   {-4.85f, -0.1f},
                                    {4.85f, -0.1f}, {-4.85f, -9.1f}, {4.85f, -9.1f}};
// Paths repeat the names given when the objects are built, so change both together. At full size,
// columns 11.1 apart leave 1.7 between panels 9.4 wide, and rows 8.9 apart leave 0.1 between
// panels 8.8 tall.
constexpr Spot kLandscape[] = {
    {"Title", {0, 8.6f}},           {"BtnClose", {16.1f, 8.6f}},    {"PanelAim", {-11.1f, 3.55f}},
    {"PanelEnter", {0, 3.55f}},     {"PanelMove", {11.1f, 3.55f}},  {"PanelCapture", {-11.1f, -5.35f}},
    {"PanelBlockade", {0, -5.35f}}, {"PanelHome", {11.1f, -5.35f}},
};

} // namespace

void buildHowToPlay() {
    addMainCamera();
    addGameManager();
    ui::background();
    ui::label("Title", nullptr, {0, 15.2f}, kTitle, 1.4f, ui::kContentOrder, platform::Color::white(), true);
    ui::ButtonLook close{{2.4f, 2.4f}, palette::kRed, {}, sprite::kIconClose};
    close.round = true;
    ui::button("BtnClose", nullptr, {8.4f, 15.2f}, close).addComponent<SceneManager>().level = Rules;
    const std::vector<Panel> content = panels();
    // The loop is bounded by the panel list alone, so kPortraitPanels needs a place for each
    // panel, in the same order. A seventh panel needs an entry there first, and one in kLandscape.
    for (std::size_t i = 0; i < content.size(); ++i) addPanel(content[i], kPortraitPanels[i]);
    platform::engine().CreateObject("Escape").addComponent<EscapeScript>().GoToLevel = Rules;
    addShellServices(HowToPlay);
    layOut(kLandscape);
}

} // namespace scenes
