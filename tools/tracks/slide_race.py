#!/usr/bin/env python3
"""Lays out the slide race's track: content/slide-race/track.template.yaml.

The slide's middle line is a row of straights joined by gentle bends. Everything else is measured from it: the bands that
draw the chute, its walls, the line that leads the riders, the zones across it, what lies on it and the park beside it.
Edit the lists below and run this again; the same lists give the same track.

The waves along the rims and the flowers along the banks are laid by the track's own tools, which this writes into
track-tools.template.yaml; then it runs them (build/release/bin/lay-track), and they write track-laid.template.yaml,
which the track uses as it stands.

    python3 tools/tracks/slide_race.py
"""
import math
import pathlib
import random
import subprocess
random.seed(7)
R = lambda v: round(v, 3)
def P(p): return f"[{R(p[0])}, {R(p[1])}]"

# The middle line: straights joined by gentle bends (heading in degrees, length of the straight after it).
legs = [(0, 26), (-14, 14), (12, 16), (-16, 14), (0, 10), (18, 14), (-10, 14), (14, 12), (-18, 14), (0, 8), (10, 10), (0, 40)]
pts = [(-20.0, 0.0)]
heading = 0.0
x, y = pts[0]
bends = []  # (index of the point where a bend starts, which way it turns: 1 to the left)
for target, straight in legs:
    if abs(target - heading) > 1e-6: bends.append((len(pts), 1 if target > heading else -1))
    # A bend: a point every 1.5 units, turning at most 4 degrees at each.
    while abs(target - heading) > 1e-6:
        heading += max(-4, min(4, target - heading))
        x += 1.5 * math.cos(math.radians(heading)); y += 1.5 * math.sin(math.radians(heading))
        pts.append((x, y))
    n = max(1, round(straight / 2))
    for i in range(n):
        x += straight / n * math.cos(math.radians(heading)); y += straight / n * math.sin(math.radians(heading))
        pts.append((x, y))
total = len(pts)

def along(i):
    a = pts[max(i - 1, 0)]; b = pts[min(i + 1, total - 1)]
    d = (b[0] - a[0], b[1] - a[1]); l = math.hypot(*d); return (d[0] / l, d[1] / l)
def normal(i):
    t = along(i); return (-t[1], t[0])
def offset(i, k):
    n = normal(i); return (pts[i][0] + n[0] * k, pts[i][1] + n[1] * k)

# How far along the middle line each point lies.
S = [0.0]
for i in range(1, total): S.append(S[-1] + math.dist(pts[i - 1], pts[i]))
def at_s(s, k=0.0):
    for i in range(1, total):
        if S[i] >= s:
            f = (s - S[i - 1]) / (S[i] - S[i - 1])
            p = (pts[i - 1][0] + (pts[i][0] - pts[i - 1][0]) * f, pts[i - 1][1] + (pts[i][1] - pts[i - 1][1]) * f)
            t = (pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1]); l = math.hypot(*t); t = (t[0] / l, t[1] / l)
            return (p[0] - t[1] * k, p[1] + t[0] * k), math.degrees(math.atan2(t[1], t[0]))
    raise ValueError(s)

HALF = 2.45   # from the middle to each wall
finishS = S[-1] - 34
K = (finishS - 12) / 262.0
endS = S[-1]

out = []
w = out.append
tools_out = []
wt = tools_out.append
w("# The slide of the race, from the tower to the pool at its foot: seen from above, it winds left to right over a")
w("# park. Its walls are edges, and a line along its middle leads the riders; zones across it change their speed,")
w("# the finish is the chequered line under the flag, and the riders slide on into the pool. Written by")
w("# tools/tracks/slide_race.py: change that, and run it again.")
w("name: Track")
w("Game.ZoverOzura2.Scripts.Track:")
w("  startPoint: Start")
w("  endPoint: Finish")
w("  playerSpawnPoint: Start/Player")
w("  enemySpawnPoint: Start/Enemy")
w("  finishChecker: Finish")
w("  initialDirection: [1, 0]")
w("  gameObjectsHolder: Objects")
w("children:")
# ground
minx = min(p[0] for p in pts) - 20; maxx = max(p[0] for p in pts) + 20
miny = min(p[1] for p in pts) - 16; maxy = max(p[1] for p in pts) + 16
cx = (minx + maxx) / 2; cy = (miny + maxy) / 2
w("  # The lawn is the world camera's own colour; its tufts and flowers lie over it.")
w("  # Tufts over the lawn, in pieces so that only those in sight are drawn.")
w("  - name: Tufts")
w("    Game.AwakeNearCamera: {margin: 19}")
w("    children:")
tx = minx
k = 0
while tx < maxx:
    ty = miny
    while ty < maxy:
        w(f"      - {{name: Tufts{k}, at: [{R(tx + 16)}, {R(ty + 8)}], SpriteRenderer: {{picture: props/ground/lawn-tufts, mode: tiled, size: [32, 16], sortingLayer: Sky, order: 1}}}}")
        ty += 16
        k += 1
    tx += 32
# chute
mid = [P(p) for p in pts]
def line(pts_):
    return "[" + ", ".join(pts_) + "]"
w("  # The chute: the flowing water with foam along both edges, and the striped rims over it, in pieces that are drawn only")
w("  # when in sight, each going on where the last left off.")
w("  - name: Chute")
w("    Game.AwakeNearCamera: {margin: 17}")
w("    children:")
def band(name, points, width, picture, order, flow=0, reverse=False, color=None, overlap=0):
    pts_ = points[::-1] if reverse else points
    acc = [0.0]
    for i in range(1, len(pts_)): acc.append(acc[-1] + math.dist(pts_[i - 1], pts_[i]))
    for c0 in range(0, len(pts_) - 1, 12):
        # A solid piece reaches over the start of the next, so that no seam of lawn shows where they meet in a bend.
        chunk = pts_[c0:c0 + 13 + overlap]
        # Each piece stands at its middle, so that the camera can tell how near it is.
        xs = [p[0] for p in chunk]
        mid_ = ((min(xs) + max(xs)) / 2, 0.0)
        chunk = [(p[0] - mid_[0], p[1]) for p in chunk]
        extra = (f", flow: {flow}" if flow else "") + (f', color: "{color}"' if color else "")
        w(f"      - {{name: {name}{c0 // 12}, at: {P(mid_)}, LineRenderer: {{points: {line([P(p) for p in chunk])}, worldSpace: false, width: {width}, picture: {picture}, tiled: true{extra}, along: {R(acc[c0])}, sortingLayer: Background, order: {order}}}}}")
# The water carries its own foam along both edges, so that one band draws both.
band("Water", pts, 4.9, "props/water-slide/water-foamed", 2, 4, overlap=1)
# The rims are a shade short of solid, so that they are drawn in one call with what else of their page lies over the water.
band("RimLeft", [offset(i, HALF) for i in range(total)], 0.55, "props/water-slide/rim", 4, color="#fffffffe", overlap=1)
band("RimRight", [offset(i, -HALF) for i in range(total)], 0.55, "props/water-slide/rim", 4, 0, True, color="#fffffffe", overlap=1)
# walls and path
w("  # The walls keep the riders on the slide; the line along its middle, which touches nothing, leads them down it.")
# The walls are cut into pieces, so that a rider meets only the pieces near it.
def wall(name, k):
    w(f"  - name: {name}")
    w(f"    children:")
    for c0 in range(0, total - 1, 10):
        chunk = [P(offset(i, k)) for i in range(c0, min(c0 + 11, total))]
        w(f"      - {{name: Piece{c0 // 10}, EdgeCollider: {{points: {line(chunk)}, friction: 0, tappable: false}}}}")
wall("LeftWall", HALF - 0.2)
wall("RightWall", -HALF + 0.2)
# The whole lines of the rims, for laying the waves along; they take no part in the physics.
wt(f"  - {{name: LeftRim, EdgeCollider: {{points: {line([P(offset(i, HALF - 0.2)) for i in range(total)])}, enabled: false, tappable: false}}}}")
wt(f"  - {{name: RightRim, EdgeCollider: {{points: {line([P(offset(i, -HALF + 0.2)) for i in range(total)])}, enabled: false, tappable: false}}}}")
e0 = offset(total - 1, HALF); e1 = offset(total - 1, -HALF)
s0 = offset(0, HALF); s1 = offset(0, -HALF)
w(f"  - {{name: Ends, EdgeCollider: [{{points: [{P(e0)}, {P(e1)}], friction: 0, tappable: false}}, {{points: [{P(s0)}, {P(s1)}], friction: 0, tappable: false}}]}}")
w(f"  - name: Middle")
w(f"    EdgeCollider: {{points: {line(mid)}, enabled: false, tappable: false}}")
w(f"    Game.ZoverOzura2.Scripts.Movement.BasedOnCollider.Path: {{edgeCollider: .}}")
# waves along the rims
wt("  # Little waves break along the straight stretches of both rims.")
wt("  - name: Waves")
wt("    Game.AwakeNearCamera: {margin: 5}")
wt("    ZoverOzura2.Track.AlongShapeParticleSetter: {particle: slide-race/wave, edgeCollider: LeftRim, parent: Waves, minLength: 2.4, maxAngle: 1.5, scalingFactor: 0.9, emissionRateFactor: 0.5}")
wt("  - name: WavesRight")
wt("    Game.AwakeNearCamera: {margin: 5}")
wt("    ZoverOzura2.Track.AlongShapeParticleSetter: {particle: slide-race/wave, edgeCollider: RightRim, parent: WavesRight, minLength: 2.4, maxAngle: 1.5, scalingFactor: 0.9, emissionRateFactor: 0.5}")
w("  # The waves along the rims and the flowers along the banks, as the track's tools laid them.")
w("  - use: slide-race/track-laid")

# start
p, a = at_s(4)
w("  # The tower at the top, and where the riders wait for the whistle.")
w(f"  - name: Start")
w(f"    at: {P(at_s(18)[0])}")
w(f"    children:")
w(f"      - {{name: Player, at: [0, -1.1]}}")
w(f"      - {{name: Enemy, at: [0, 1.1]}}")
w(f"  - {{name: Tower, at: {P((pts[0][0] + 13.5, pts[0][1] + 1.3))}, scale: 0.6, SpriteRenderer: {{picture: slide-race/race/tower, sortingLayer: Background, order: 1}}}}")
# zones
def box(s, name, comp, length=1.0, extra=""):
    p, a = at_s(s)
    return f"  - {{name: {name}, at: {P(p)}, rotation: {R(a)}, BoxCollider: {{size: [{length}, {2 * HALF}], trigger: true, tappable: false}}, {comp}{extra}}}"
w("  # Zones across the slide: the first sets the riders on the middle line, the last takes over before it ends.")
w(box(24, "FollowTheSlide", "Game.ZoverOzura2.Scripts.Movement.BasedOnCollider.PathSetMovementDirectionCalculation: {path: Middle, step: 0.004}"))
w(box(endS - 14, "OutIntoThePool", "Game.ZoverOzura2.Scripts.Movement.ConstantSetMovementDirectionCalculation: {direction: [1, 0]}"))
w("  # On a layer of their own, which meets only the riders' bodies.")
w("  - name: SpeedZones")
w("    children:")
for k, (s, f, d) in enumerate([(40, 1.7, 2.5), (92, 0.55, 2), (128, 1.7, 2.5), (176, 1.8, 2.5), (205, 0.55, 2), (238, 1.8, 3)]):
    p, a = at_s(12 + s * K)
    pic = "slide-race/race/speed-arrows" if f > 1 else "slide-race/race/slow-ripples"
    kind = "Faster" if f > 1 else "Slower"
    w(f"      - name: {kind}{k}")
    w(f"        layer: 12")
    w(f"        at: {P(p)}")
    w(f"        rotation: {R(a)}")
    w(f"        BoxCollider: {{size: [3, {2 * HALF}], trigger: true, tappable: false}}")
    w(f"        Game.ZoverOzura2.Scripts.Movement.SpeedModifierTrigger: {{targetSpeedModifier: {f}, duration: {d}}}")
    w(f"        children:")
    w(f"          - {{name: Mark, SpriteRenderer: {{picture: {pic}, sortingLayer: Background, order: 5}}, Animator: {{loop: {{alpha: {{0: 0.65, 0.5: 1, 1: 0.65}}}}}}}}")
# finish
p, a = at_s(finishS)
w("  # The finish: a chequered line on the water under a banner.")
w(f"  - name: Finish")
w(f"    at: {P(p)}")
w(f"    rotation: {R(a)}")
w(f"    BoxCollider: {{size: [1, {2 * HALF}], trigger: true, tappable: false}}")
w(f"    Game.ZoverOzura2.Scripts.FinishChecker:")
w(f"    children:")
w(f"      - {{name: Line, SpriteRenderer: {{picture: slide-race/race/finish-line, mode: tiled, size: [0.6, 4.9], sortingLayer: Background, order: 5}}}}")
# Foam thrown up against the outer wall of every bend, where the water piles up as it turns.
w("  - name: BendSpray")
w("    Game.AwakeNearCamera: {margin: 5}")
w("    children:")
for k, (i, turn) in enumerate(bends):
    outer = -turn
    mid_i = min(i + 3, total - 1)
    p, a = at_s(S[mid_i], outer * (HALF - 0.45))
    spread = "[60, 120]" if outer > 0 else "[-120, -60]"
    w(f"      - {{name: Spray{k}, at: {P(p)}, rotation: {R(a)}, ParticleSystem: {{pictures: props/water/foam, colors: [\"#ffffff\", \"#e6fbff\"], loop: true, prewarm: true, rate: 16, lifetime: [0.5, 0.9], shape: box, area: [4.5, 0.3], speed: [1.2, 2.4], direction: {spread}, drag: 1.5, size: [0.45, 0.9], sizeOverLife: {{0: 0.4, 0.3: 1, 1: 0.7}}, alphaOverLife: {{0: 0, 0.15: 0.9, 1: 0}}, sortingLayer: Background, order: 5}}}}")
# Footbridges over the slide, on straight stretches clear of what lies on the water. A deck lies just below the riders
# in their drawing order, so that one in the air passes over it; a rider on the water that comes under it joins the
# drawing group of those under the decks, which puts it below them until it comes out on the other side. That zone is
# on the layer of things picked up, which a jump leaves out, so a rider in the air is not taken under; one that lands
# under a deck is. Its shadow lies on the water, under everyone.
w("  - name: Bridges")
w("    children:")
w("      - {name: Underpass, Game.ZoverOzura2.Scripts.SortingLayers.LayersSorting: {}, Game.ZoverOzura2.Scripts.SortingLayers.PositionSortingRule: {minOrderInLayer: -20}}")
UNDER = "Game.ZoverOzura2.Scripts.SortingLayers.TriggerSwitchLayerSortable"
for k, s_ in enumerate([96, 166, 204]):
    p, a = at_s(s_)
    w(f"      - name: Bridge{k}")
    w(f"        at: {P(p)}")
    w(f"        rotation: {R(a)}")
    w(f"        children:")
    w(f"          - {{name: Shadow, SpriteRenderer: {{picture: slide-race/race/bridge-shadow, sortingLayer: Background, order: 6}}}}")
    w(f"          - {{name: Deck, SpriteRenderer: {{picture: slide-race/race/bridge, order: -5}}}}")
    # A rider or a float is under the deck from where its picture first reaches the deck to where it leaves it; the
    # zone takes one out of the group before it puts it in, so that one who comes in again is there once.
    w(f"          - {{name: Under, layer: 9, BoxCollider: {{size: [2.6, {2 * HALF}], trigger: true, tappable: false}}, {UNDER}: {{prev: Underpass, current: Underpass}}}}")
    for side, x in (("Before", -3.4), ("After", 3.4)):
        w(f"          - {{name: Out{side}, at: [{x}, 0], BoxCollider: {{size: [0.6, {2 * HALF}], trigger: true, tappable: false}}, {UNDER}: {{prev: Underpass}}}}")
objs = []
# pool at the foot
pp = (pts[-1][0] + 4.2, pts[-1][1])
w(f"  - {{use: scenery/pool-small, name: Pool, at: {P(pp)}, rotation: 90, scale: [0.95, 0.8]}}")
w(f"  - {{name: Lip, at: {P(at_s(endS - 0.3)[0])}, SpriteRenderer: {{picture: props/water-slide/lip, sortingLayer: Background, order: 7}}}}")

w("  # What lies on the slide. Those with a sorting group are drawn in step with the riders.")
w("  - name: Objects")
w("    children:")
# The flag at the finish, on the far bank.
pl, _ = at_s(finishS, HALF + 0.15)
for side, at in (("Far", pl),):
    w(f"      - {{name: FinishPole{side}, at: {P(at)}, scale: 0.75, SortingGroup: {{}}, children: [{{name: Pole, SpriteRenderer: slide-race/race/finish-pole}}, {{name: Flag, at: [0.14, 4.3], SpriteRenderer: {{picture: slide-race/race/finish-flag, order: 1}}, Animator: {{loop: {{scaleX: {{0: 1, 0.5: 0.9, 1: 1}}, rotation: {{0: 2, 0.5: -3, 1: 2}}}}, startTime: random}}}}]}}")
# fountains
for k, (s, across) in enumerate([(58, 0.6), (110, -0.7), (150, 0.7), (222, -0.4)]):
    p, a = at_s(12 + s * K, across)
    w(f"      - {{use: slide-race/fountain, name: Fountain{k}, at: {P(p)}}}")
for k, (s, across) in enumerate([(76, -0.8), (140, 0.7), (198, -0.2)]):
    p, a = at_s(12 + s * K, across)
    w(f"      - {{use: slide-race/whirlpool, name: Whirlpool{k}, at: {P(p)}}}")
# Floats are all rings, of one page of pictures, each resting clear of the footbridges.
floats = [(48, 1.3, "props/rings/pink"), (67, -1.4, "props/rings/duck"), (101, 0.2, "props/rings/yellow"),
          (120, 1.5, "props/rings/duck"), (162, -1.3, "props/rings/pink"), (186, 1.2, "props/rings/duck"),
          (207, 1.0, "props/rings/yellow"), (245, -1.2, "props/rings/pink")]
for k, (s, across, pic) in enumerate(floats):
    p, a = at_s(12 + s * K, across)
    w(f"      - {{use: slide-race/float, name: Float{k}, at: {P(p)}, with: {{picture: {pic}}}}}")
# diamonds and magnets: flat on the water, not sorted. Each run of them is a group that wakes only near the camera.
w("  - name: Pickups")
w("    Game.AwakeNearCamera: {margin: 8}")
w("    children:")
di = 0
group = None
def open_group(name, s):
    global group
    group, _ = at_s(12 + s * K)
    w(f"      - name: {name}")
    w(f"        at: {P(group)}")
    w(f"        children:")
def diamond(s, across, pink=False):
    global di
    p, _ = at_s(12 + s * K, across)
    local = (p[0] - group[0], p[1] - group[1])
    w(f"          - {{use: slide-race/diamond, name: Diamond{di}, at: {P(local)}" + (", with: {picture: slide-race/race/diamond-pink, count: 3}" if pink else "") + "}")
    di += 1
# rows and waves of diamonds
runs = [(20, 30, 0, 'line'), (34, 46, -1.4, 'line'), (50, 64, 0, 'wave'), (80, 90, 1.3, 'line'), (96, 108, 0, 'wave'),
        (114, 126, -1.3, 'line'), (132, 146, 0, 'wave'), (154, 170, 1.2, 'wave2'), (180, 196, 0, 'wave'), (200, 212, 1.3, 'line'),
        (226, 236, -1.2, 'line'), (240, 256, 0, 'wave')]
for r, (a0, a1, across, kind) in enumerate(runs):
    open_group(f"Run{r}", (a0 + a1) / 2)
    s = a0
    while s <= a1:
        if kind == 'line': k = across
        elif kind == 'wave': k = 1.5 * math.sin((s - a0) / 5.0)
        else: k = 1.4 * math.cos((s - a0) / 4.0)
        diamond(s, k)
        s += 2.0
for r, (s, across) in enumerate([(72, 0), (118, 1.6), (172, -1.5), (231, 0.4)]):
    open_group(f"Pink{r}", s)
    diamond(s, across, pink=True)
for k, (s, across) in enumerate([(33, 1.2), (131, -1.0), (199, 1.3)]):
    p, _ = at_s(12 + s * K, across)
    w(f"      - {{name: Magnet{k}, at: {P(p)}, children: [{{use: slide-race/magnet}}]}}")

# decoration: banks either side, laid by the object setter along lines
def spline(k):
    picks = list(range(0, total, 4)) + [total - 1]
    return "[" + ", ".join(f"{{at: {P(offset(i, k))}}}" for i in picks) + "]"
wt("  # Flowers in a row along both banks.")
wt(f"  - name: FarBank")
wt(f"    Game.AwakeNearCamera: {{margin: 2}}")
wt(f"    Game.U2D.ShapeSpline: {{points: {spline(4.2)}}}")
wt(f"    ZoverOzura2.Track.Pool: {{parent: FarBank, template: slide-race/bank-far, poolSize: 45}}")
wt(f"    ZoverOzura2.Track.AlongShapeObjectSetter: {{spriteShapeController: ., pool: ., parent: FarBank, numObjects: 44}}")
wt(f"  - name: NearBank")
wt(f"    Game.AwakeNearCamera: {{margin: 2}}")
wt(f"    Game.U2D.ShapeSpline: {{points: {spline(-3.5)}}}")
wt(f"    ZoverOzura2.Track.Pool: {{parent: NearBank, template: slide-race/bank-near, poolSize: 55}}")
wt(f"    ZoverOzura2.Track.AlongShapeObjectSetter: {{spriteShapeController: ., pool: ., parent: NearBank, numObjects: 54, offsetAlongSpline: 0.004}}")
# The park going by: on the far bank trees, palms, parasols over deck chairs, benches, lamps, flags, lifeguards' chairs,
# paddling pools and visitors; on the near bank, low enough to leave the riders in sight, deck chairs, towels and
# visitors; and at every bend a few who cheer the riders round it. Only what is near the camera is awake.
w("  - name: Park")
w("    Game.AwakeNearCamera: {margin: 2}")
w("    children:")
rs = random.Random(3)
# The visitors who share one page of pictures, so that the whole crowd is drawn at once.
skins = ["CatGirl", "DogBoy", "GiraffeBoy", "GiraffeGirl", "PandaBoy", "PandaGirl", "RaccoonBoy", "RhinoBoy", "RhinoGirl"]
# Things of one page of pictures share a place in the drawing order, so that each page is drawn at once.
FAR = {"trees": -12, "plants": -11, "park": -10, "beach": -9, "visitors": -8}
NEAR = {"plants": 8, "beach": 9, "visitors": 11}
names = {}
def name(kind):
    names[kind] = names.get(kind, -1) + 1
    return f"{kind}{names[kind]}"
def thing(kind, at, body):
    w(f"      - {{name: {name(kind)}, at: {P(at)}, {body}}}")
def use(kind, template, at, scale, params):
    w(f"      - {{use: {template}, name: {name(kind)}, at: {P(at)}, scale: {R(scale)}, with: {{{params}}}}}")
def visitor(at, clip, order, scale=0.5):
    use("Visitor", "cast/visitor", at, scale, f"skin: {rs.choice(skins)}, animation: {clip}, sortingLayer: Background, order: {order}")
def clear_of_start_and_end(s_):
    return 10 < s_ < endS - 14
far = ["tree", "parasol", "palm", "visitor", "bench", "tree-blossom", "flag", "lifeguard", "parasol", "lamp", "palm-short",
       "lamp", "bench", "tree-fruit", "parasol", "flag"]
s_ = 8.0
k = 0
while s_ < endS - 4:
    kind = far[k % len(far)]
    across = rs.uniform(3.15, 3.7)
    p, _ = at_s(s_, across)
    if kind.startswith("tree"):
        crown = {"tree": "crown", "tree-blossom": "crown-blossom", "tree-fruit": "crown-fruit"}[kind]
        use("Tree", "scenery/tree", at_s(s_, across + 0.5)[0], rs.uniform(0.5, 0.62), f"crown: props/trees/{crown}, sortingLayer: Background, order: {FAR['trees']}")
    elif kind == "palm":
        use("Palm", "scenery/palm", at_s(s_, across + 0.3)[0], rs.uniform(0.42, 0.5), f"sortingLayer: Background, order: {FAR['plants']}")
    elif kind == "palm-short":
        use("Palm", "scenery/palm-short", at_s(s_, across + 0.3)[0], rs.uniform(0.5, 0.58), f"sortingLayer: Background, order: {FAR['plants']}")
    elif kind == "parasol":
        use("Parasol", "scenery/parasol", p, 0.5, f"canopy: props/beach/parasol-{rs.choice(['pink', 'blue', 'orange'])}, sortingLayer: Background, order: {FAR['beach']}")
        thing("Lounger", at_s(s_ + 1.1, across - 0.15)[0], f"scale: 0.55, SpriteRenderer: {{picture: props/beach/lounger-{rs.choice(['teal', 'pink'])}, sortingLayer: Background, order: {FAR['beach']}}}")
    elif kind == "visitor":
        visitor(p, rs.choice(["wave", "cheer", "idle-look", "clap"]), FAR["visitors"])
    elif kind in ("bench", "lamp", "lifeguard"):
        pic = {"bench": "bench", "lamp": "lamp", "lifeguard": "lifeguard-chair"}[kind]
        thing(kind.capitalize(), p, f"scale: {0.5 if kind != 'lamp' else 0.55}, SpriteRenderer: {{picture: props/park/{pic}, sortingLayer: Background, order: {FAR['park']}}}")
    elif kind == "flag":
        use("Flag", "scenery/flag", p, 0.55, f"cloth: props/park/flag-{rs.choice(['pink', 'yellow', 'blue'])}, sortingLayer: Background, order: {FAR['park']}")
    elif kind == "pool":
        s_ += 1.5
        pp, _ = at_s(s_, 4.2)
        use("PaddlingPool", "scenery/pool-small", pp, 0.5, "frontLayer: Background, frontOrder: 0")
        visitor((pp[0] + 2.3, pp[1] - 0.2), "cheer", FAR["visitors"], 0.45)
        s_ += 2.5
    s_ += rs.uniform(2.0, 3.0)
    k += 1
near = ["lounger", "visitor", "towel", "parasol", "bush", "lounger", "towel", "bush"]
s_ = 14.0
k = 0
while s_ < endS - 6:
    kind = near[k % len(near)]
    p, _ = at_s(s_, -rs.uniform(3.9, 4.4))
    if kind == "lounger":
        thing("Lounger", p, f"scale: 0.5, SpriteRenderer: {{picture: props/beach/lounger-{rs.choice(['teal', 'pink'])}, sortingLayer: Background, order: {NEAR['beach']}}}")
    elif kind == "towel":
        thing("Towel", p, f"rotation: {R(rs.uniform(-10, 10))}, scale: 0.6, SpriteRenderer: {{picture: props/beach/towel-{rs.choice(['striped', 'dotted'])}, sortingLayer: Background, order: {NEAR['beach']}}}")
    elif kind == "parasol":
        use("Parasol", "scenery/parasol", at_s(s_, -4.6)[0], 0.42, f"canopy: props/beach/parasol-{rs.choice(['pink', 'blue', 'orange'])}, sortingLayer: Background, order: {NEAR['beach']}")
    elif kind == "bush":
        thing("Bush", p, f"scale: 0.5, SpriteRenderer: {{picture: props/plants/bush-flowering, sortingLayer: Background, order: {NEAR['plants']}}}")
    else:
        visitor(at_s(s_, -4.5)[0], rs.choice(["wave", "cheer", "clap"]), NEAR["visitors"], 0.46)
    s_ += rs.uniform(2.8, 4.0)
    k += 1
# Further out beyond the far bank, which the camera shows above the riders: more trees, palms and parasols, a pool now
# and then, and people standing about. The near bank is as far as the screen reaches below them.
for side, lo, hi, start in ((1, 5.4, 6.6, 9.5),):
    O = FAR if side > 0 else NEAR
    # Paddling pools lie far enough apart that no two are in sight at once.
    outer_kinds = (["tree", "parasol", "bench", "lamp", "tree-fruit", "pool", "palm-short", "flag", "tree-blossom", "parasol",
                    "tree", "bench", "tree-fruit", "flag"]
                   if side > 0 else ["bush", "parasol", "bush", "palm", "bush", "parasol", "bush", "palm-short"])
    s_ = start
    k = 0
    while s_ < endS - 3:
        kind = outer_kinds[k % len(outer_kinds)]
        across = side * rs.uniform(lo, hi)
        p, _ = at_s(s_, across)
        if kind.startswith("tree"):
            crown = {"tree": "crown", "tree-blossom": "crown-blossom", "tree-fruit": "crown-fruit"}[kind]
            use("Tree", "scenery/tree", p, rs.uniform(0.55, 0.68), f"crown: props/trees/{crown}, sortingLayer: Background, order: {O['trees']}")
        elif kind == "palm":
            use("Palm", "scenery/palm", p, rs.uniform(0.45, 0.55), f"sortingLayer: Background, order: {O['plants']}")
        elif kind == "palm-short":
            use("Palm", "scenery/palm-short", p, rs.uniform(0.5, 0.6), f"sortingLayer: Background, order: {O['plants']}")
        elif kind == "bush":
            thing("Bush", p, f"scale: 0.6, SpriteRenderer: {{picture: props/plants/bush-flowering, sortingLayer: Background, order: {O['plants']}}}")
        elif kind == "parasol":
            use("Parasol", "scenery/parasol", p, 0.5, f"canopy: props/beach/parasol-{rs.choice(['pink', 'blue', 'orange'])}, sortingLayer: Background, order: {O['beach']}")
            thing("Lounger", at_s(s_ + 1.1, across - 0.2 * side)[0], f"scale: 0.55, SpriteRenderer: {{picture: props/beach/lounger-{rs.choice(['teal', 'pink'])}, sortingLayer: Background, order: {O['beach']}}}")
        elif kind == "flag":
            use("Flag", "scenery/flag", p, 0.55, f"cloth: props/park/flag-{rs.choice(['pink', 'yellow', 'blue'])}, sortingLayer: Background, order: {O['park']}")
        elif kind in ("bench", "lamp"):
            thing(kind.capitalize(), p, f"scale: {0.5 if kind == 'bench' else 0.55}, SpriteRenderer: {{picture: props/park/{kind}, sortingLayer: Background, order: {O['park']}}}")
        elif kind == "visitor":
            visitor(p, rs.choice(["idle", "wave", "idle-look"]), O["visitors"], 0.46)
        elif kind == "pool":
            s_ += 1.5
            use("PaddlingPool", "scenery/pool-small", at_s(s_, 6.6)[0], 0.5, "frontLayer: Background, frontOrder: 0")
            s_ += 2.5
        s_ += rs.uniform(3.0, 4.2)
        k += 1
# Cheering at the bends, on the outside of each.
for i, turn in bends:
    s0 = S[i] + 3
    if not clear_of_start_and_end(s0): continue
    side = -1 if turn > 0 else 1
    for j, clip in enumerate(["cheer", "clap"]):
        across = side * (3.3 if side > 0 else 4.3) + side * 0.15 * (j % 2)
        visitor(at_s(s0 + j * 0.9, across)[0], clip, FAR["visitors"] if side > 0 else NEAR["visitors"], 0.48)
w("  - name: Butterflies")
w("    Game.AwakeNearCamera: {margin: 2}")
w("    children:")
for k, s_ in enumerate(range(18, int(finishS), 26)):
    p, _ = at_s(s_, 4.6 if k % 2 else -4.2)
    w(f"      - {{use: scenery/butterfly, name: Butterfly{k}, at: {P(p)}, with: {{wings: props/sky/butterfly-wings-{['pink', 'yellow', 'purple'][k % 3]}}}}}")
w("  # Visitors who cheer the riders on at the finish, and wave them off at the top.")
w("  - name: Crowd")
w("    Game.AwakeNearCamera: {margin: 2}")
w("    children:")
fans = [(finishS - 6, 3.4, "PandaGirl", "cheer"), (finishS - 3.5, 3.2, "DogBoy", "clap"), (finishS + 1.5, 3.4, "GiraffeGirl", "bounce"),
        (finishS + 4, 3.2, "GiraffeBoy", "cheer"), (finishS - 1, -4.3, "CatGirl", "bounce"), (finishS + 2.5, -4.4, "RhinoBoy", "clap"),
        (6, 3.3, "RaccoonBoy", "wave"), (8, -4.4, "RhinoGirl", "clap")]
for k, (s_, across, skin, clip) in enumerate(fans):
    p, _ = at_s(s_, across)
    w(f"      - {{use: cast/visitor, name: Fan{k}, at: {P(p)}, scale: 0.5, with: {{skin: {skin}, animation: {clip}, sortingLayer: Background, order: {-3 if across > 0 else 11}}}}}")
ROOT = pathlib.Path(__file__).resolve().parents[2]
(ROOT / 'content/slide-race/track.template.yaml').write_text("\n".join(out) + "\n")
tools_head = ["# What the track's tools lay out the slide race's waves and flowers along: the rims' lines and the banks' curves.",
              "# Written by tools/tracks/slide_race.py, which then runs lay-track on it; the race never loads it.",
              "name: TrackTools", "children:"]
(ROOT / 'content/slide-race/track-tools.template.yaml').write_text("\n".join(tools_head + tools_out) + "\n")
print(f"{total} points, {R(S[-1])} long, the finish at {R(finishS)}, {di} diamonds")
layer = ROOT / 'build/release/bin/lay-track'
if layer.exists():
    subprocess.run([str(layer), 'slide-race/track-tools', str(ROOT / 'content/slide-race/track-laid.template.yaml')], check=True)
else:
    print(f"build {layer.relative_to(ROOT)} and run this again to lay out the waves and the flowers")
