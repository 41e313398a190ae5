#!/usr/bin/env python3
"""Writes the 80 career levels, the level list and the teams into content/.

The numbers behind the career (what appears when, how counts, limits and
thresholds rise) are in content/levels/README.md. Output is in the game's saved
form, so `levels validate content/levels` also proves that loading and saving a
level leaves it unchanged. Re-running gives the same files.
"""
import json
import os
import random
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = os.path.join(ROOT, "content", "levels")
TEAMS = os.path.join(ROOT, "content", "teams")
LEAGUES = os.path.join(ROOT, "content", "ui", "leaderboards")

# One unit is one yard, as the stadium art lays the field out.
GOAL_LINE = 50.0
TOUCHDOWN_Z = 55.0  # middle of the far end zone
LANES = (-16.0, -8.0, 0.0, 8.0, 16.0)
IDENTITY = [0.0, 0.0, 0.0, 1.0]

# Stadium and weather numbers (cLevelManager::LevelSceneEnum, WeaterState).
DAY, NIGHT, EVENING, OVERCAST = 0, 1, 2, 3
SNOW, FOG, RAIN, NORMAL = 0, 1, 2, 3
HOLDER, OBJECT = 1, 0


# Levels that teach, by level number: the tutorial dialogue played on its first play
# (with the tutorial camera), and the dialogue after its result. Each lesson comes on
# the first level where a new player has the control it teaches (content/dialogue/).
TUTORIAL_CAMERA = "TutorialCamera"
LESSONS = {1: "Level001_Start", 2: "Level002_Start", 4: "Level004_Start", 8: "Level008_Start",
           11: "Level011_Start", 26: "Level026_Start", 36: "Level036_Start"}
RESULT_DIALOGUES = {1: "Level001_Result", 2: "Level002_Result", 10: "Level010_Result", 20: "Level020_Result",
                    30: "Level030_Result", 40: "Level040_Result", 50: "Level050_Result", 60: "Level060_Result",
                    70: "Level070_Result", 80: "Level080_Result"}
# The last level of each season of ten shows the season's league table behind its result
# dialogue (whose end leaves the table): the player on top, the season's opponents below.
LEAGUE_TABLES = {n: "Season%d" % (n // 10) for n in range(10, 81, 10)}

# --- the saved form: two-space indents, plain arrays on one line ------------------

def scalar(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        return repr(v)
    return json.dumps(v, ensure_ascii=False)


def dump(v, depth=0):
    pad, close = "  " * (depth + 1), "  " * depth
    if isinstance(v, dict):
        if not v:
            return "{}"
        items = [pad + json.dumps(k) + ": " + dump(x, depth + 1) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + close + "}"
    if isinstance(v, list):
        if not v:
            return "[]"
        if all(not isinstance(x, (dict, list)) for x in v):
            return "[" + ", ".join(scalar(x) for x in v) + "]"
        return "[\n" + ",\n".join(pad + dump(x, depth + 1) for x in v) + "\n" + close + "]"
    return scalar(v)


def r1(x):
    return float(round(x, 1))


def round50(x):
    return int(round(x / 50.0)) * 50


# --- teams -------------------------------------------------------------------------

TEAM_ROWS = [
    # internal, display, price, base, A, B, C (kit colours, RGB)
    ("Team_001", "Harbor City Hammers", 0, (0.1, 0.2, 0.55), (0.95, 0.95, 0.95), (0.85, 0.7, 0.2), (0.1, 0.1, 0.1)),
    ("Team_002", "Redwood Rangers", 1, (0.6, 0.1, 0.1), (0.95, 0.9, 0.8), (0.2, 0.35, 0.15), (0.1, 0.1, 0.1)),
    ("Team_003", "Iron Valley Miners", 2, (0.25, 0.25, 0.28), (0.95, 0.6, 0.1), (0.9, 0.9, 0.9), (0.05, 0.05, 0.05)),
    ("Team_004", "Bayside Sharks", 3, (0.0, 0.45, 0.55), (0.95, 0.95, 0.95), (0.1, 0.15, 0.3), (0.9, 0.5, 0.2)),
    ("Team_005", "Prairie Stallions", 5, (0.45, 0.25, 0.1), (0.95, 0.85, 0.6), (0.15, 0.15, 0.15), (0.8, 0.1, 0.1)),
    ("Team_006", "Northgate Wolves", 8, (0.55, 0.6, 0.65), (0.1, 0.15, 0.35), (0.95, 0.95, 0.95), (0.05, 0.05, 0.05)),
    ("Team_007", "Desert Scorpions", 12, (0.85, 0.65, 0.3), (0.35, 0.1, 0.1), (0.1, 0.1, 0.1), (0.95, 0.95, 0.95)),
    ("Team_008", "Capital Eagles", 18, (0.1, 0.1, 0.3), (0.8, 0.1, 0.15), (0.95, 0.95, 0.95), (0.85, 0.7, 0.2)),
    ("Team_009", "Riverbend Bison", 25, (0.3, 0.15, 0.35), (0.9, 0.75, 0.2), (0.95, 0.95, 0.95), (0.1, 0.1, 0.1)),
    ("Team_010", "Summit Avalanche", 35, (0.9, 0.92, 0.95), (0.2, 0.45, 0.75), (0.1, 0.1, 0.15), (0.6, 0.65, 0.7)),
]


# The defenders' kits by how they attack (cEnemyAttackData::AttackType order), so a
# player reads the charge coming: the truckers in heavy black and orange, the low
# tacklers in deep green, the high tacklers in crimson and white. Never on sale.
DEFENCE_ROWS = [
    ("Defence_Truck", "Truckers", 0, (0.12, 0.12, 0.12), (0.95, 0.45, 0.05), (0.9, 0.9, 0.9), (0.05, 0.05, 0.05)),
    ("Defence_TackleLow", "Low Tacklers", 0, (0.05, 0.4, 0.2), (0.95, 0.85, 0.3), (0.95, 0.95, 0.95), (0.05, 0.05, 0.05)),
    ("Defence_TackleHigh", "High Tacklers", 0, (0.7, 0.05, 0.12), (0.97, 0.97, 0.97), (0.1, 0.1, 0.1), (0.85, 0.7, 0.2)),
]


def colour(rgb, a=1.0):
    return [float(rgb[0]), float(rgb[1]), float(rgb[2]), float(a)]


def group(base, a, b, c):
    return {"m_BaseColour": colour(base), "m_ColourA": colour(a), "m_ColourB": colour(b), "m_ColourC": colour(c)}


def kit_layout(internal):
    """The kit's colour-id layout: teams take turns; the defence kits take one each."""
    defence = [row[0] for row in DEFENCE_ROWS]
    if internal in defence:
        return defence.index(internal)
    return (int(internal[-3:]) - 1) % 3


# The character art (tools/characters/author_character_art.py) paints an emblem and
# prepares the four materials of every team under these names; the kit layouts take
# turns among the three colour-id textures.
def team_json(row):
    internal, display, price, base, a, b, c = row
    layout = kit_layout(internal)
    kit = group(base, a, b, c)
    # Helmets take the kit colours; gloves and boots go dark so hands and feet read.
    dark = group((0.08, 0.08, 0.08), a, b, c)
    return {
        "m_DisplayName": display,
        "m_InternalName": internal,
        "m_Emblem": "emblem_" + internal,
        "m_TeamPrice": price,
        "m_ColourScheme": {
            "m_KitColours": kit,
            "m_StrapColour": [0.0, 0.0, 0.0, 0.0],
            "m_NumberFillColour": colour(a),
            "m_NumberBorderColour": colour(base),
            "m_KitColourIdTexture": "kit_colour_id_%d" % layout,
            "m_bOverrideGloves": True,
            "m_GlovesColours": dark,
            "m_bOverrideBoots": True,
            "m_BootsColours": dark,
            "m_bOverrideHelmet": False,
            "m_HelmetColours": kit,
            "m_HelmetColourIdTexture": "helmet_colour_id_0",
        },
        "m_KitMaterial": internal + "_Kit",
        "m_GlovesMaterial": internal + "_Gloves",
        "m_BootsMaterial": internal + "_Boots",
        "m_HelmetMaterial": internal + "_Helmet",
    }


# --- levels ------------------------------------------------------------------------

def feature(prefab, pos, holder=-1, connected=-1, gi=-1, gi3=-1, gf=-1.0, gf2=-1.0, gv=(0.0, 0.0, 0.0),
            config="", kind=OBJECT):
    return {
        "m_Prefab": prefab,
        "m_InitialPosition": [r1(pos[0]), r1(pos[1]), r1(pos[2])],
        "m_InitialRotation": IDENTITY if kind == OBJECT else [0.0, 0.0, 0.0, 0.0],
        "m_InitialScale": [1.0, 1.0, 1.0],
        "m_ConfigurationData": config,
        "m_iParentHolderIndex": holder,
        "m_iConnectedIndex": connected,
        "m_iGenericInt": gi,
        "m_iGenericInt3": gi3,
        "m_iGenericFloat": float(gf),
        "m_iGenericFloat2": float(gf2),
        "m_iGenericVector": [float(v) for v in gv],
        "m_objectType": kind,
    }


def spawn_z(n):
    return {1: -10.0, 2: -20.0, 3: -30.0}.get(n, -40.0 if n <= 8 else -50.0)


def time_limit(n, flag_seconds):
    if n <= 3:
        return -1.0
    speed = 1.7 + 1.1 * (n - 4) / 76.0  # yards per second the limit expects
    limit = (GOAL_LINE - spawn_z(n)) / speed - 0.5 * flag_seconds
    return float(max(30, int(round(limit))))


def pickup_value(n, rng, single):
    if n < 10:
        values = [100]
    elif n < 30:
        values = [100, 200]
    elif n < 60:
        values = [200, 500]
    else:
        values = [500, 1000]
    v = rng.choice(values)
    if single and v < 1000:
        v = {100: 200, 200: 500, 500: 1000}[v]
    return v


def counts(n):
    """How many of each field object level n holds (see the README)."""
    def introduced(at, most):
        # Three on the level that brings the object in, then one more every 25 levels.
        return 0 if n < at else 3 if n == at else min(most, 1 + (n - at) // 25)

    return {
        "lines": min(5, 2 + n // 20),
        "singles": min(3, 1 + n // 30),
        "multipliers": 0 if n < 3 else (1 if n < 40 else 2),
        "defenders": min(10, 1 + n // 8),
        "walls": 0 if n < 11 else (3 if n == 11 else min(3, 1 + (n - 11) // 15)),
        # Surge pickups only show in Surge mode: they come with the Surge walls.
        "surge": 0 if n < 26 else (1 if n < 45 else 2),
        "surge_walls": 1 if n >= 26 and n % 2 == 0 else 0,
        "hurdles": introduced(22, 2),
        "bars": introduced(31, 2),
        "rows": introduced(45, 2),
        "movers": introduced(50, 2),
        "flags": 0 if n < 55 else (2 if n == 55 else 1 + (n - 55) // 20),
        "danger": 0 if n < 25 else (2 if n == 25 else min(3, 1 + (n - 25) // 20)),
    }


def wall_tier_max(n):
    return 0 if n < 30 else 1 if n < 50 else 2 if n < 68 else 3


def requirements(n):
    truck = 0 if n < 30 else 1 if n < 50 else 2 if n < 68 else 3
    surge = 0 if n < 40 else 1 if n < 60 else 2 if n < 75 else 3
    jump = 0 if n < 45 else 1 if n < 65 else 2
    return surge, truck, jump


def defender_kind(n, rng):
    low = 0.0 if n < 24 else min(0.4, 0.15 + (n - 24) * 0.01)
    high = 0.0 if n < 38 else min(0.3, 0.1 + (n - 38) * 0.01)
    roll = rng.random()
    if roll < high:
        return "EnemyAttack_TackleHigh"
    if roll < high + low:
        return "EnemyAttack_TackleLow"
    return "EnemyAttack_Truck"


STAR_GATES = {10: 18, 20: 38, 30: 58, 40: 80, 50: 100, 60: 122, 70: 145}
FEATURED = {20, 40, 60, 80}
SEASON_STADIUMS = [DAY, EVENING, NIGHT, OVERCAST, DAY, EVENING, NIGHT, OVERCAST]


def weather(n):
    season, step = (n - 1) // 10, (n - 1) % 10
    if season >= 6 and step in (4, 5):
        return SNOW
    if season >= 4 and step == 3:
        return FOG
    if season >= 2 and step in (6, 7):
        return RAIN
    return NORMAL


def build_level(n):
    rng = random.Random(1000 + n)
    c = counts(n)
    z0 = spawn_z(n)
    flag_bonus = [float(rng.choice([3.0, 4.0, 5.0])) for _ in range(c["flags"])]
    limit = time_limit(n, sum(flag_bonus))
    if limit < 0:
        flag_bonus = []

    features = [feature("TouchdownZone", (0.0, 0.0, TOUCHDOWN_Z)), feature("PlayingFieldBounds", (0.0, 0.0, 0.0))]
    zones = []
    score_total = 0
    obstacles = 0

    # Beats: bands across the field from just ahead of the spawn to the goal line.
    first, last = z0 + 10.0, GOAL_LINE - 4.0
    beat_count = max(3, int((last - first) // 6.0) + 1)
    step = (last - first) / (beat_count - 1)
    beats = [first + k * step for k in range(beat_count)]

    # One-lane pieces, in the order of their blocking weight.
    pieces = []
    tier_top = wall_tier_max(n)
    for _ in range(c["walls"]):
        pieces.append(("wall", rng.randint(0, tier_top) if n >= 30 else 0))
    pieces += [("surge_wall", 0)] * c["surge_walls"] + [("hurdle", 0)] * c["hurdles"] + [("bar", 0)] * c["bars"]
    pieces += [("row", 0)] * c["rows"] + [("mover", 0)] * c["movers"]
    pieces += [("flag", b) for b in flag_bonus]
    pieces += [("single", 0)] * c["singles"] + [("multiplier", 0)] * c["multipliers"] + [("surge", 0)] * c["surge"]
    rng.shuffle(pieces)

    # Pickup lines and danger areas take whole beats; the rest share beats five lanes wide.
    order = list(range(beat_count))
    rng.shuffle(order)
    line_beats = sorted(order[: c["lines"]])
    danger_beats = sorted(order[c["lines"]: c["lines"] + c["danger"]])
    free_beats = [b for b in range(beat_count) if b not in line_beats and b not in danger_beats]
    if not free_beats:
        free_beats = [0]

    holders = 0
    for b in line_beats:
        z = beats[b] + r1(rng.uniform(-1.0, 1.0))
        value = pickup_value(n, rng, single=False)
        members = 3 if n < 40 else 4
        xs = [-9.0, 0.0, 9.0] if members == 3 else [-13.5, -4.5, 4.5, 13.5]
        features.append(feature("ObstacleHolder", (0.0, 0.0, 0.0), kind=HOLDER))
        first_member = len(features)
        for m, x in enumerate(xs):
            linked = first_member + m + 1 if m + 1 < members else -1
            features.append(feature("PointsZone_%d" % value, (x, 0.0, z), holder=holders, connected=linked))
        holders += 1
        score_total += value  # only the first member of a group scores

    for b in danger_beats:
        z = beats[b]
        lane = rng.choice(LANES)
        wide = n >= 45 and rng.random() < 0.5
        w = r1(rng.uniform(10.0, 16.0) if wide else rng.uniform(5.0, 8.0))
        d = r1(rng.uniform(3.0, 5.0))
        cx = lane if not wide else (4.0 if lane > 0 else -4.0) * (3.0 if abs(lane) > 8.0 else 1.0)
        start = (r1(cx - w / 2.0), 0.0, r1(z - d / 2.0))
        skew = r1(rng.uniform(-1.0, 1.0))
        zones.append({
            "vCreatePostion": [start[0], 0.0, start[2]],
            "vPos0": [0.0, 0.0],
            "vPos1": [w, 0.0],
            "vPos2": [r1(w + skew), d],
            "vPos3": [r1(max(skew, 0.0)), d],
        })

    lane_use = {b: [] for b in free_beats}
    blocking = {"wall", "surge_wall", "hurdle", "bar", "row", "mover"}
    for kind, value in pieces:
        # The least-filled beat, keeping two lanes of every beat free of obstacles.
        candidates = sorted(free_beats, key=lambda b: (len(lane_use[b]), rng.random()))
        placed = False
        for b in candidates:
            used = lane_use[b]
            if len(used) >= len(LANES):
                continue
            if kind in blocking and sum(1 for u in used if u[1] in blocking) >= 3:
                continue
            lanes_left = [l for l in range(len(LANES)) if l not in [u[0] for u in used]]
            lane = rng.choice(lanes_left)
            used.append((lane, kind))
            x = LANES[lane] + rng.uniform(-1.5, 1.5)
            z = beats[b] + rng.uniform(-1.0, 1.0)
            if kind == "wall":
                features.append(feature("BreakableWall_%d" % value, (x, 0.0, z)))
                obstacles += 1
            elif kind == "surge_wall":
                features.append(feature("SurgeWall", (x, 0.0, z)))
                obstacles += 1
            elif kind == "hurdle":
                features.append(feature("JumpHurdle", (x, 0.0, z)))
                obstacles += 1
            elif kind == "bar":
                features.append(feature("TruckBar", (x, 0.0, z)))
                obstacles += 1
            elif kind == "row":
                dummies = rng.randint(3, 4 if n < 65 else 5)  # a row of five still fits one lane
                falling = rng.choice([-1] + list(range(2, dummies)))
                span = 1.18 * (dummies - 1)
                features.append(feature("TackleDummies", (x - span / 2.0, 0.0, z), gi=dummies, gi3=falling,
                                        gv=(0.0, 0.0, 0.5)))
                obstacles += 1
            elif kind == "mover":
                speed = r1(3.0 + 3.0 * (n - 50) / 30.0 + rng.uniform(-0.5, 0.5))
                features.append(feature("MovingDummy", (x, 0.0, z), gf=speed, gf2=r1(rng.uniform(0.0, 2.0))))
                obstacles += 1
            elif kind == "flag":
                features.append(feature("TimeFlag", (x, 0.0, z), gf2=value))
                obstacles += 1
            elif kind == "single":
                v = pickup_value(n, rng, single=True)
                features.append(feature("PointsZone_%d" % v, (x, 0.0, z)))
                score_total += v
            elif kind == "multiplier":
                features.append(feature("MultiplierZone", (x, 0.0, z)))
            elif kind == "surge":
                features.append(feature("SurgeModePickup", (x, 0.0, z)))
            placed = True
            break
        if not placed:
            raise SystemExit("level %d: no room for %s" % (n, kind))

    # Defenders stand in the gaps between beats (not on danger areas): they move anyway.
    gaps = [k for k in range(beat_count - 1) if k not in danger_beats and k + 1 not in danger_beats]
    spots = [(k, lane) for k in gaps for lane in range(len(LANES))]
    rng.shuffle(spots)
    # The nearest third of the run is kept free of them on the first levels.
    spots.sort(key=lambda s: (n < 10 and s[0] < beat_count // 3, rng.random()))
    for k, lane in spots[: c["defenders"]]:
        x = LANES[lane] + rng.uniform(-1.5, 1.5)
        z = beats[k] + step / 2.0
        features.append(feature("Defender", (x, 0.0, z), config=defender_kind(n, rng)))
        obstacles += 1

    # Bonus times by the average speed they take (a straight sprint is about 5 a second),
    # never later than the limit itself.
    dist = GOAL_LINE - z0
    top = round50(100 + 6 * n)
    paces = [(3.4, top), (4.0, 2 * top)] + ([(4.5, 3 * top)] if n >= 30 else [])
    bonuses = []
    for pace, score in sorted(paces, key=lambda p: -p[0]):
        t = float(round(dist / pace))
        if limit > 0:
            t = min(t, limit - 2.0)
        if all(b["m_fTime"] != t for b in bonuses):
            bonuses.append({"m_fTime": t, "m_nScore": score})
    best_bonus = max(b["m_nScore"] for b in bonuses)

    total = score_total + 150 * obstacles + best_bonus // 2
    total = int(total * (1.0 + 0.25 * c["multipliers"]))
    first_star = 0 if n <= 5 else round50(0.2 * total)
    second_star = max(first_star + 50, round50(0.5 * total))
    third_star = max(second_star + 100, round50(0.8 * total))

    surge_req, truck_req, jump_req = requirements(n)
    season = (n - 1) // 10
    return {
        "m_bHasFTUEData": n in LESSONS,
        "m_FtueSprite": "",
        "m_CameraController": TUTORIAL_CAMERA if n in LESSONS else "",
        "m_FtueDialogue": LESSONS.get(n, ""),
        "m_ResultDialogue": RESULT_DIALOGUES.get(n, ""),
        "m_bShowLeaderboard": n in LEAGUE_TABLES,
        "m_nMinSurgeModeTierRequired": surge_req,
        "m_nMinTruckTierRequired": truck_req,
        "m_nMinJumpTierRequired": jump_req,
        "m_PlayerCharacterType": 1 if n in FEATURED else 0,
        "m_OpponentTeam": TEAM_ROWS[((n - 1) // 5) % len(TEAM_ROWS)][0],
        "m_nStarRequiredToProgress": STAR_GATES.get(n, 0),
        "m_RewardSurgePoints": (5 + 5 * (n // 10)) if n % 5 == 0 and n not in STAR_GATES else 0,
        "m_LeaderboardLayout": LEAGUE_TABLES.get(n, ""),
        "m_eEnvironmentScene": SEASON_STADIUMS[season],
        "m_eWeatherState": weather(n),
        "m_nFirstStarScore": first_star,
        "m_nSecondStarScore": second_star,
        "m_nThirdStarScore": third_star,
        "m_fTimeLimit": limit,
        "m_TimeBonusses": bonuses,
        "m_LevelFeatures": features,
        "m_vSpawnPosition": [0.0, 0.0, z0],
        "m_qSpawnRotation": IDENTITY,
        "m_DangerZones": zones,
    }


def league_table(n):
    """Season n // 10's standings: the player first, then the teams met that season and the
    next ones, ten games a season at three points a win."""
    season = n // 10
    first = ((n - 10) // 5) % len(TEAM_ROWS)
    rivals = [TEAM_ROWS[(first + k) % len(TEAM_ROWS)][1] for k in range(5)]
    entries = [{"m_bIsPlayer": True, "m_DisplayName": "", "m_Position": 1, "m_Points": 30}]
    for k, (name, points) in enumerate(zip(rivals, (24, 19, 15, 10, 6))):
        entries.append({"m_bIsPlayer": False, "m_DisplayName": name, "m_Position": k + 2, "m_Points": points})
    return {"m_GroupName": "SEASON %d" % season, "m_RoundName": "FINAL STANDINGS", "m_Entries": entries}


def write(path, value):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(dump(value) + "\n")


def main():
    os.makedirs(LEVELS, exist_ok=True)
    os.makedirs(TEAMS, exist_ok=True)
    names = []
    for n in range(1, 81):
        name = "Level_%03d" % n
        write(os.path.join(LEVELS, name + ".json"), build_level(n))
        names.append(name)
    write(os.path.join(LEVELS, "LevelList.json"), {"m_sSearchString": "", "m_Levels": names})
    write(os.path.join(TEAMS, "Teams.json"), {"m_Teams": [team_json(row) for row in TEAM_ROWS]})
    os.makedirs(LEAGUES, exist_ok=True)
    for n, name in LEAGUE_TABLES.items():
        write(os.path.join(LEAGUES, name + ".json"), league_table(n))
    write(os.path.join(TEAMS, "DefenceTeams.json"), {"m_Teams": [team_json(row) for row in DEFENCE_ROWS]})
    return 0


if __name__ == "__main__":
    sys.exit(main())
