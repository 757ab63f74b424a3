// Tavro's spells call by call: the chains' members and what each calls, the lightning's strikes,
// the ice's slide and its ends, the wave's ticks, drops and end, the backdrop strips, the angel's
// light, the angel and its feathers.
#include "objects/kit/Contact.h"
#include "platform/Platform.h"
#include "tests/objects/magic/MagicWorld.h"

namespace {

using namespace kztest;

constexpr int kTickMs = 31;  // a tick of the wave and the angel is due after more than 30 ms

class TavroSpells : public MagicWorld {
protected:
    void SetUp() override {
        MagicWorld::SetUp();
        if (HasFatalFailure()) return;
        Load(CastPart(1, kTavro));
        platform::test::AdvanceClock(1000);  // a clock well past its start
    }
    // A spell at (x, y) on the screen (the view is at 0, 0), its place on the screen its anchor,
    // its target the hero, in `frame` of its action.
    CKZObject* At(int type, int x, int y, int frame = 0) {
        CKZObject* o = Fresh(type, x, y);
        o->m_nX = o->m_nSpawnX = o->m_nScreenX = x;
        o->m_nY = o->m_nSpawnY = o->m_nScreenY = y;
        o->m_nFrame = frame;
        o->m_bActionFinished = 0;
        o->m_pTargetHero = Hero1();
        return o;
    }
    void Run(CKZObject* o) { Call(o, Hero1()); }
    // Objects of `type` made since the game list held `since`.
    std::vector<CKZObject*> New(DWORD since, int type) { return MadeSince(since, type); }
    static void Tick() { platform::test::AdvanceClock(kTickMs); }
};

TEST_F(TavroSpells, TheChainsCallTheirNextMembers) {
    struct Row {
        const char* name;
        int type, frame, life;
        bool sameType;  // called with an object of its own type
        bool inHerosCall;
        // after
        int next;       // 0: none
        int dx, dy;     // where, before the next member's centring
        bool removed;
    };
    const Row rows[] = {
        {"storm: frame 1 calls nothing yet", 228, 1, 100, false, true, 0, 0, 0, false},
        {"storm: frame 2 calls the storm and goes", 228, 2, 100, false, true, 229, 70, 210, true},
        {"storm: a skipped frame 2 still calls it", 228, 3, 100, false, true, 229, 70, 210, true},
        {"storm: its own kind is no contact", 228, 2, 100, true, true, 0, 0, 0, false},
        {"flame: frame 7 nothing yet", 231, 7, 0, false, true, 0, 0, 0, false},
        {"flame: frames 8 and 9 call the flame", 231, 8, 0, false, true, 232, 70, 210, false},
        {"flame: in every call, not only the hero's", 231, 9, 0, false, false, 232, 70, 210, false},
        {"flame: frame 10 calls it if it has not and goes", 231, 10, 0, false, true, 232, 70, 210, true},
        {"the storm: its life runs", 229, 0, 2, false, true, 0, 0, 0, false},
        {"the storm: its life out, the last member and away", 229, 0, 1, false, true, 230, 60, 200, true},
        {"the flame: its life out, the last member", 232, 0, 1, false, true, 233, 60, 200, true},
        {"the storm's end: frame 1 stays", 230, 1, 100, false, true, 0, 0, 0, false},
        {"the storm's end: frame 2 goes", 230, 2, 100, false, true, 0, 0, 0, true},
        {"the flame's end: frame 3 stays", 233, 3, 0, false, true, 0, 0, 0, false},
        {"the flame's end: frame 4 goes", 233, 4, 0, false, true, 0, 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* o = At(r.type, 200, 100, r.frame);
        o->m_nLife = r.life;
        CKZObject* other = r.sameType ? At(r.type, 900, 100) : r.inHerosCall ? Hero1() : Hero2();
        const DWORD made = stage->CountList(MAP_GAME);
        Call(o, other);
        EXPECT_EQ(o->m_bActive, r.removed ? 0 : 1);
        const std::vector<CKZObject*> next = r.next ? New(made, r.next) : std::vector<CKZObject*>{};
        EXPECT_EQ(stage->CountList(MAP_GAME) - made, next.size());
        if (r.next) {
            ASSERT_EQ(next.size(), 1u);
            const CKZObject* n = next[0];
            EXPECT_EQ(n->m_nX, 200 + r.dx + CentringX(r.next));
            EXPECT_EQ(n->m_nY, 100 + r.dy + CentringY(r.next));
            EXPECT_EQ(n->m_pOwner, o);
            EXPECT_EQ(n->m_nSpawnX, n->m_nX);  // anchored where it landed (the view at 0, 0)
            EXPECT_GE(n->m_nDrawOrder, 1);
            EXPECT_LE(n->m_nDrawOrder, 4);
            // Called once: a second call adds none.
            Call(o, other);
            EXPECT_EQ(New(made, r.next).size(), 1u);
        }
    }
}

// Each strike calls the next further right with 150 less life, from its frame 5 on, once.
TEST_F(TavroSpells, TheLightningStrikes) {
    struct Row {
        const char* name;
        int frame, life;
        BYTE once;
        bool sameType;
        // after
        int lifeAfter;
        int nextAt;  // the next strike's x on the screen; -1 none
        BYTE onceAfter;
        bool removed, contact;
    };
    const Row rows[] = {
        {"before frame 5: the flag is cleared", 4, 600, 1, false, 600, -1, 0, false, true},
        {"frame 5: the next strike, 150 less life, at 880 less its life", 5, 600, 0, false, 450, 430, 1, false, true},
        {"once a strike", 6, 450, 1, false, 450, -1, 1, false, true},
        {"the last strike is born with nothing left, beyond the screen", 5, 150, 0, false, 0, 880, 1, false, true},
        {"a strike with nothing left calls none", 5, 0, 0, false, 0, -1, 0, false, true},
        {"frame 10 ends it", 10, 600, 0, false, 600, -1, 0, true, false},
        {"its own kind is no contact", 5, 600, 0, true, 600, -1, 0, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* strike = At(TYPE_TAVRO_LIGHTNING, 300, 440, r.frame);
        strike->m_nLife = r.life;
        strike->m_bOnce = r.once;
        strike->m_bContact = 0;
        strike->m_pOwner = Hero1();
        CKZObject* other = r.sameType ? At(TYPE_TAVRO_LIGHTNING, 900, 440) : Hero1();
        const DWORD since = stage->CountList(MAP_GAME);
        Call(strike, other);
        EXPECT_EQ(strike->m_nLife, r.lifeAfter);
        EXPECT_EQ(strike->m_bOnce, r.onceAfter);
        EXPECT_EQ(strike->m_bActive, r.removed ? 0 : 1);
        EXPECT_EQ(strike->m_bContact, r.contact ? 1 : 0);
        const std::vector<CKZObject*> next = New(since, TYPE_TAVRO_LIGHTNING);
        ASSERT_EQ(next.size(), r.nextAt < 0 ? 0u : 1u);
        if (r.nextAt < 0) continue;
        EXPECT_EQ(next[0]->m_nX, r.nextAt + CentringX(TYPE_TAVRO_LIGHTNING));
        EXPECT_EQ(next[0]->m_nY, 440 + CentringY(TYPE_TAVRO_LIGHTNING));
        EXPECT_EQ(next[0]->m_nLife, r.lifeAfter);
        EXPECT_EQ(next[0]->m_pOwner, Hero1());
    }
}

// A block of ice slides 4 pixels its way and falls its weight + 1 a step in its hero's call,
// then 1 more in its Move; it shatters where it lands, meets a wall or leaves the screen.
TEST_F(TavroSpells, TheIceSlidesAndShatters) {
    struct Row {
        const char* name;
        int weight, hp, frame;
        BYTE facing, bits, blocked;
        int screenX, screenY;
        // after
        int dx, dy;
        bool shatters, removed;
    };
    const BYTE L = FACING_LEFT, R = FACING_RIGHT, air = CONTACT_AIR, ground = CONTACT_GROUND;
    const Row rows[] = {
        {"weight 5, facing left", 5, 0, 0, L, air, 0, 300, 100, -4, 6, false, false},
        {"weight 9, facing right", 9, 0, 0, R, air, 0, 300, 100, 4, 10, false, false},
        {"landed: it shatters where it moved", 5, 0, 0, L, ground, 0, 300, 100, -4, 6, true, false},
        {"against a wall", 5, 0, 0, L, air, 1, 300, 100, -4, 6, true, false},
        {"below the screen's 430", 5, 0, 0, L, air, 0, 300, 431, -4, 6, true, false},
        {"left of the screen's 50", 5, 0, 0, L, air, 0, 49, 100, -4, 6, true, false},
        {"spent: no more sliding", 5, -1, 0, L, air, 0, 300, 100, 0, 0, true, false},
        {"frame 8 ends it", 5, 0, 8, L, air, 0, 300, 100, 0, 0, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* ice = At(TYPE_TAVRO_ICE1, 300, 100, r.frame);
        ice->m_nScreenX = r.screenX;
        ice->m_nScreenY = r.screenY;
        ice->m_nParam1 = r.weight;
        ice->m_nHP = r.hp;
        ice->m_byFacing = r.facing;
        ice->m_byTileBits = r.bits;
        ice->m_bBlocked = r.blocked;
        Run(ice);
        EXPECT_EQ(ice->m_nX - 300, r.dx);
        EXPECT_EQ(ice->m_nY - 100, r.dy);
        EXPECT_EQ(ice->m_bBlocked, 0);
        EXPECT_EQ(ice->m_bActive, r.removed ? 0 : 1);
        if (r.removed) continue;
        EXPECT_EQ(ice->m_bContact, 1);
        EXPECT_EQ(kit::InAction(ice, ACTION_DEATH), r.shatters);
        EXPECT_EQ(ice->m_nHP, r.shatters ? -1 : 0);
        if (!r.shatters) {
            EXPECT_EQ(ice->m_byCommand, r.facing == L ? CMD_LEFT : CMD_RIGHT);
            const int y = ice->m_nY;
            ice->m_pCharacter->Move(ice, stage.get());
            EXPECT_EQ(ice->m_nY, y + 1);
            EXPECT_EQ(ice->m_nFallCounter, 1);
        }
    }
}

// The wave: a tick every 30 ms (the first call ticks), each a life, a drop and a move of its
// place on the screen by its life; its hero may cast again once it is below 10; at -1 it goes and
// shows the layers again.
TEST_F(TavroSpells, TheWaveTicks) {
    struct Row {
        int life;  // before the tick
        // after
        int dx;
        bool castEnds, gone;
    };
    const Row rows[] = {
        {100, -20, false, false}, {92, -20, false, false}, {91, -2, false, false}, {72, -2, false, false},
        {71, 0, false, false},    {11, 0, false, false},   {10, -30, true, false}, {1, -30, true, false},
        {0, -30, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.life);
        Hero1()->m_bCasting = 1;
        stage->m_bHideLower = stage->m_bHideUpper = 0;
        CKZObject* wave = At(TYPE_TAVRO_WATER1, 600, 430);
        wave->m_pOwner = Hero1();
        wave->m_nLife = r.life;
        const DWORD since = stage->CountList(MAP_GAME);
        Run(wave);
        EXPECT_EQ(wave->m_nLife, r.life - 1);
        EXPECT_EQ(wave->m_nSpawnX, 600 + r.dx);
        EXPECT_EQ(wave->m_nX, 600 + r.dx);  // kept on the screen by its anchor (the view at 0, 0)
        EXPECT_EQ(Hero1()->m_bCasting, r.castEnds ? 0 : 1);
        EXPECT_EQ(wave->m_bActive, r.gone ? 0 : 1);
        EXPECT_EQ(Hidden(), !r.gone);
        EXPECT_EQ(wave->m_bContact, 0);
        const std::vector<CKZObject*> drops = New(since, TYPE_TAVRO_DROPWATER5);
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0]->m_pOwner, wave);
        // No tick before 30 ms have passed.
        if (r.gone) continue;
        Run(wave);
        EXPECT_EQ(wave->m_nLife, r.life - 1);
        Tick();
        Run(wave);
        EXPECT_EQ(wave->m_nLife, r.life - 2);
    }
}

// A drop flies by its speeds and grows a twentieth a step until it leaves the middle of the
// screen (50..590 across, 50..430 down).
TEST_F(TavroSpells, TheDropsFly) {
    struct Row {
        const char* name;
        int h, v, screenX, screenY;
        float scale;
        // after
        float scaleAfter;
        bool removed;
    };
    const Row rows[] = {
        {"flying", -20, 12, 300, 200, 0.0f, 0.05f, false},
        {"flung: 315 pixels in a step", 315, 5, 300, 200, 0.5f, 0.55f, false},
        {"held at four times its size", 3, 3, 300, 200, 3.98f, 4.0f, false},
        {"left of 50", 3, 3, 49, 200, 0.0f, 0.05f, true},
        {"right of 590", 3, 3, 591, 200, 0.0f, 0.05f, true},
        {"above 50", 3, 3, 300, 49, 0.0f, 0.05f, true},
        {"below 430", 3, 3, 300, 431, 0.0f, 0.05f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* drop = At(TYPE_TAVRO_DROPWATER5, 300, 200);
        drop->m_nScreenX = r.screenX;
        drop->m_nScreenY = r.screenY;
        drop->m_nHSpeed = r.h;
        drop->m_nVSpeed = r.v;
        drop->m_fScale = r.scale;
        Run(drop);
        EXPECT_EQ(drop->m_nX, 300 + r.h);
        EXPECT_EQ(drop->m_nY, 200 + r.v);
        EXPECT_FLOAT_EQ(drop->m_fScale, r.scaleAfter);
        EXPECT_EQ(drop->m_bActive, r.removed ? 0 : 1);
    }
}

// The wave's drops are drawn from the tick clock: reseeded, then where (across, then down),
// which way it faces, its speeds (down, then across); a drop slower than 32 in all is flung ten
// times as fast and 5 more, so that it can cross 315 pixels in a step.
TEST_F(TavroSpells, TheDropsAreDrawnFromTheClock) {
    int flung = 0;
    for (int tick = 0; tick < 60; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        CKZObject* wave = At(TYPE_TAVRO_WATER1, 600, 430);
        const DWORD since = stage->CountList(MAP_GAME);
        Run(wave);
        const std::vector<CKZObject*> drops = New(since, TYPE_TAVRO_DROPWATER5);
        ASSERT_EQ(drops.size(), 1u);
        const CKZObject* drop = drops[0];
        crt::srand(GetTickCount());
        const int x = 270 + crt::rand() % 100, y = 280 - crt::rand() % 100;
        const BYTE facing = crt::rand() % 2 ? FACING_RIGHT : FACING_LEFT;
        int v = crt::rand() % 64 - 32, h = crt::rand() % 64 - 32;
        if (std::abs(h) + std::abs(v) < 32) {
            h = h * 10 + 5;
            v = v * 10 + 5;
            ++flung;
        }
        EXPECT_EQ(drop->m_nX, x + CentringX(TYPE_TAVRO_DROPWATER5));
        EXPECT_EQ(drop->m_nY, y + CentringY(TYPE_TAVRO_DROPWATER5));
        EXPECT_EQ(drop->m_byFacing, facing);
        EXPECT_EQ(drop->m_nHSpeed, h);
        EXPECT_EQ(drop->m_nVSpeed, v);
        EXPECT_LE(std::abs(drop->m_nHSpeed), 315);
        wave->m_bActive = 0;
    }
    EXPECT_GT(flung, 0);
}

// A strip of the backdrop stays where it is on the screen while its owner is there, and goes
// with the hidden layers shown again when its owner has gone or left the view.
TEST_F(TavroSpells, TheBackdropStaysWithItsOwner) {
    struct Row {
        const char* name;
        int type;
        bool owner;
        BYTE enabled, inView;
        bool gone;
    };
    const Row rows[] = {
        {"the wave's, its wave there", 235, true, 1, 1, false},
        {"its wave gone", 235, true, 0, 1, true},
        {"its wave out of view", 235, true, 1, 0, true},
        {"the angel's, its angel there", 220, true, 1, 1, false},
        {"its angel gone", 220, true, 0, 0, true},
        {"a strip without an owner", 220, false, 1, 1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        stage->m_bHideLower = stage->m_bHideUpper = 1;
        CKZObject* owner = At(r.type == 235 ? TYPE_TAVRO_WATER1 : TYPE_TAVRO_ANGEL, 600, 430);
        owner->m_bEnabled = r.enabled;
        owner->m_bInView = r.inView;
        CKZObject* strip = At(r.type, 100, 460);
        strip->m_pOwner = r.owner ? owner : nullptr;
        stage->m_rcView[LIST_GAME] = RECT{40, 0, 680, 480};  // the view has moved 40 to the right
        Call(strip, Hero2());  // in any call
        stage->m_rcView[LIST_GAME] = RECT{0, 0, 640, 480};
        EXPECT_EQ(strip->m_bActive, r.gone ? 0 : 1);
        EXPECT_EQ(Hidden(), !r.gone);
        EXPECT_EQ(strip->m_nX, 140);  // its place on the screen kept
    }
}

// The angel's light: at its frame 7, or when its life runs out, the layers are hidden and the
// angel comes with the 17 strips of its sky; the light goes.
TEST_F(TavroSpells, TheAngelsLight) {
    struct Row {
        const char* name;
        int frame, life;
        bool comes;
    };
    const Row rows[] = {
        {"before its frame 7", 6, 10, false},
        {"frame 7", 7, 10, true},
        {"a skipped frame 7", 8, 10, true},
        {"its life run out", 0, 1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        stage->m_bHideLower = stage->m_bHideUpper = 0;
        CKZObject* light = At(TYPE_TAVRO_ANGELISCOMMING, 600, 430, r.frame);
        light->m_nLife = r.life;
        light->m_pOwner = Hero1();
        const DWORD since = stage->CountList(MAP_GAME);
        Call(light, Hero2());  // in any call
        EXPECT_EQ(light->m_nLife, r.life - 1);
        EXPECT_EQ(light->m_bActive, r.comes ? 0 : 1);
        EXPECT_EQ(Hidden(), r.comes);
        const std::vector<CKZObject*> angel = New(since, TYPE_TAVRO_ANGEL);
        const std::vector<CKZObject*> sky = New(since, TYPE_TAVRO_ANGEL_BACK);
        ASSERT_EQ(angel.size(), r.comes ? 1u : 0u);
        if (!r.comes) continue;
        EXPECT_EQ(angel[0]->m_pOwner, Hero1());
        EXPECT_EQ(angel[0]->m_nX, 600 + CentringX(TYPE_TAVRO_ANGEL));
        EXPECT_EQ(angel[0]->m_nSpawnY, 480 + CentringY(TYPE_TAVRO_ANGEL));
        ASSERT_EQ(sky.size(), 17u);
        for (std::size_t k = 0; k < sky.size(); ++k) {
            EXPECT_EQ(sky[k]->m_pOwner, angel[0]);
            EXPECT_EQ(sky[k]->m_nSpawnY, 480 - 32 * static_cast<int>(k) + CentringY(TYPE_TAVRO_ANGEL_BACK));
        }
    }
}

// The angel: a tick every 30 ms, each a life and a feather; it rises 2 a tick while its life is
// above 80, and 20 once it is below 10, when its hero may cast again; at -1 it goes.
TEST_F(TavroSpells, TheAngelRisesAndScattersFeathers) {
    struct Row {
        int life;
        int dy;
        bool castEnds, gone;
    };
    const Row rows[] = {{100, -2, false, false}, {82, -2, false, false}, {81, 0, false, false},
                        {10, -20, true, false},  {0, -20, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.life);
        Tick();
        Hero1()->m_bCasting = 1;
        stage->m_bHideLower = stage->m_bHideUpper = 1;
        CKZObject* angel = At(TYPE_TAVRO_ANGEL, 600, 400);
        angel->m_pOwner = Hero1();
        angel->m_nLife = r.life;
        const DWORD since = stage->CountList(MAP_GAME);
        Run(angel);
        EXPECT_EQ(angel->m_nY, 400 + r.dy);
        EXPECT_EQ(Hero1()->m_bCasting, r.castEnds ? 0 : 1);
        EXPECT_EQ(angel->m_bActive, r.gone ? 0 : 1);
        EXPECT_EQ(Hidden(), !r.gone);  // it shows the layers again as it goes
        int feathers = 0;
        for (int id = TYPE_TAVRO_ANGELFEATHER1; id <= TYPE_TAVRO_ANGELFEATHER5; ++id)
            for (CKZObject* f : New(since, id)) {
                ++feathers;
                EXPECT_EQ(f->m_pOwner, angel);
                // From where it was before this step's rise.
                const int dx = f->m_nX - CentringX(id) - 600, dy = f->m_nY - CentringY(id) - 400;
                EXPECT_GE(dx, -130);
                EXPECT_LT(dx, 270);
                EXPECT_GT(dy, -60);
                EXPECT_LE(dy, 240);
            }
        EXPECT_EQ(feathers, 1);
    }
}

// A feather drifts its way and down by up to its kind's steps, grows a fifth a step up to four
// times its size, and goes when it leaves the middle of the screen (100..540, 100..380).
TEST_F(TavroSpells, TheFeathersDrift) {
    struct Row {
        int type;
        BYTE facing;
        int most;  // the furthest it drifts its way in a step
        int down;  // and down
    };
    const BYTE L = FACING_LEFT, R = FACING_RIGHT;
    const Row rows[] = {{223, R, 20, 20}, {224, L, 20, 20}, {225, R, 20, 20}, {226, R, 30, 10},
                        {226, L, 10, 10}, {227, R, 20, 20}, {227, L, 10, 20}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " facing " << int(r.facing));
        int widest = 0, deepest = 0;
        CKZObject* feather = At(r.type, 300, 200);
        for (int step = 0; step < 40; ++step) {
            Tick();  // each step reseeds from its own clock
            feather->m_nX = feather->m_nScreenX = 300;
            feather->m_nY = feather->m_nScreenY = 200;
            feather->m_byFacing = r.facing;
            Run(feather);
            const int way = r.facing == R ? feather->m_nX - 300 : 300 - feather->m_nX;
            EXPECT_GE(way, 0);
            EXPECT_LT(way, r.most);
            EXPECT_GE(feather->m_nY - 200, 0);
            EXPECT_LT(feather->m_nY - 200, r.down);
            widest = std::max(widest, way);
            deepest = std::max(deepest, feather->m_nY - 200);
        }
        EXPECT_GE(widest, r.most / 2);
        EXPECT_GE(deepest, r.down / 2);
        EXPECT_FLOAT_EQ(feather->m_fScale, 4.0f);  // 40 fifths, held at four
        feather->m_nScreenX = 541;
        Run(feather);
        EXPECT_EQ(feather->m_bActive, 0);
    }
}

}  // namespace
