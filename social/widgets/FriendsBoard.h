#pragma once
// The friends board of the title: Me and the friends by their best "Main" score, the
// game service's sign-in incentive among the rows while Me has not signed in, the
// LEADERBOARD button (the service's own page) and the game-service button, whose label
// reads "Log In" until the service signs in and "Open" after; beside it the invite list
// of the social network's friends who do not play yet. The page art places and dresses
// them; `rowArt` dresses each row the lists make.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class cAvatarDisplay;
class cInviteFriendsAvatarDisaply;
class cInviteFriendsList;
class cLeaderboardDisplay;

namespace FriendsBoard {
cLeaderboardDisplay* Build(engine::Transform& parent, const nlohmann::json& rowArt);
// One row: backgrounds for Me and for a friend, rank, picture, name and score, dressed
// by `rowArt` ("size" for the row, "widgets" by path inside it).
cAvatarDisplay* BuildRow(engine::Transform& parent, const nlohmann::json& rowArt);
// The invite list beside the board: a header, the rows (a touch ticks or unticks the
// friend), a status line and the INVITE button. `rowArt` dresses each invite row.
cInviteFriendsList* BuildInvites(engine::Transform& parent, const nlohmann::json& rowArt);
// One invite row: tick box and mark, picture and name.
cInviteFriendsAvatarDisaply* BuildInviteRow(engine::Transform& parent, const nlohmann::json& rowArt);
}  // namespace FriendsBoard
