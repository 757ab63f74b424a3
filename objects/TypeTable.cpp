// The registration list. TYPE(id, Class) names a written class; PLACEHOLDER(id, Class) an id
// whose class is still to be written: its type object is the plain base of its family, made
// from its row. Writing a family's classes means replacing its PLACEHOLDER entries by TYPE
// entries (objects/README.md).
#include "objects/TypeTable.h"

#include "objects/TypeRows.h"
#include "objects/bases/CBossCharacter.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"
#include "objects/bases/CHeroCharacter.h"
#include "objects/bases/CPropCharacter.h"
#include "objects/bosses/BossAttacks.h"
#include "objects/bosses/BossParts.h"
#include "objects/bosses/Bosses.h"
#include "objects/crushers/Crushers.h"
#include "objects/effects/Effects.h"
#include "objects/heroes/Heroes.h"
#include "objects/hidden/Hidden.h"
#include "objects/items/Items.h"
#include "objects/magic/Magic.h"
#include "objects/mechanisms/Mechanisms.h"
#include "objects/midbosses/MidBosses.h"
#include "objects/missiles/Missiles.h"
#include "objects/monsters/Monsters.h"
#include "objects/platforms/Platforms.h"
#include "objects/props/Props.h"
#include "objects/shots/Shots.h"
#include "objects/villagers/Villagers.h"

#include <array>

namespace {

// Gives each class a plain function of one common signature, whose address can sit in a constant
// table. T must derive from CKZCharacter and have a constructor without arguments; no row is
// passed in, so a written class has to fetch its own, as CInertBoss does with kRow. Every call
// makes a new object.
template <class T>
CKZCharacter* Make() {
    return new T();
}

// The class name becomes a string through #Class, so className is spelled exactly as the class.
// TYPE also instantiates Make<Class> and so needs the class to be declared.
#define TYPE(id, Class) TypeEntry{id, #Class, &Make<Class>, false}
// Here the name is only turned into a string, so no class of that name has to exist. The null
// maker is what sends CreateGameCharacter to the family base.
#define PLACEHOLDER(id, Class) TypeEntry{id, #Class, nullptr, true}

// Entries are grouped by family and do not follow the ids: id 3 is at index 2, and the next entry,
// at index 3, is id 181. Lookups therefore go through kEntrySlots, and entries can be moved or
// inserted freely because the indices are worked out again at each build.
constexpr TypeEntry kTypeTable[] = {
    // heroes
    TYPE(1, CTavro),
    TYPE(2, CBexil),
    TYPE(3, CSorrin),
    // shots
    TYPE(181, CTavroCannon1),
    TYPE(182, CTavroCannon2),
    TYPE(195, CBexilBird1),
    TYPE(196, CBexilBird2),
    TYPE(198, CBexilBirdstorm),
    TYPE(199, CBexilBirdshard),
    TYPE(167, CSorrinShadowofsword),
    TYPE(180, CSorrinStartmagic),
    TYPE(163, CNote1),
    TYPE(164, CNote2),
    TYPE(165, CNote3),
    // magic
    TYPE(228, CTavroSandstorm1),
    TYPE(229, CTavroSandstorm2),
    TYPE(230, CTavroSandstorm3),
    TYPE(234, CTavroLightning),
    TYPE(166, CTavroIce1),
    TYPE(231, CTavroHugeflame1),
    TYPE(232, CTavroHugeflame2),
    TYPE(233, CTavroHugeflame3),
    TYPE(173, CTavroWater1),
    TYPE(235, CTavroWaterBack),
    TYPE(236, CTavroDropwater1),
    TYPE(237, CTavroDropwater2),
    TYPE(238, CTavroDropwater3),
    TYPE(239, CTavroDropwater4),
    TYPE(240, CTavroDropwater5),
    TYPE(221, CTavroAngeliscomming),
    TYPE(222, CTavroAngel),
    TYPE(220, CTavroAngelBack),
    TYPE(223, CTavroAngelfeather1),
    TYPE(224, CTavroAngelfeather2),
    TYPE(225, CTavroAngelfeather3),
    TYPE(226, CTavroAngelfeather4),
    TYPE(227, CTavroAngelfeather5),
    TYPE(183, CBexilDragon1),
    TYPE(184, CBexilDragon2),
    TYPE(185, CBexilDragon3),
    TYPE(215, CBexilDragon4),
    TYPE(186, CDragon1Fire1),
    TYPE(188, CDragon2Fire1),
    TYPE(190, CDragon3Fire1),
    TYPE(216, CDragon4Fire1),
    TYPE(187, CDragon1Fire2),
    TYPE(189, CDragon2Fire2),
    TYPE(191, CDragon3Fire2),
    TYPE(217, CDragon4Fire2),
    TYPE(197, CSorrinGodblessyou),
    // effects
    TYPE(161, CEffectAttack),
    TYPE(157, CEffectItem),
    TYPE(169, CEffectGround),
    TYPE(192, CEffectBexil1),
    TYPE(168, CEffectIce),
    TYPE(201, CPang),
    TYPE(162, CEffectSmoke),
    TYPE(155, CEffectShock),
    TYPE(212, CHyFire),
    TYPE(211, CHyReady),
    TYPE(213, CHySteady),
    // villagers
    TYPE(10, CHibriMan),
    TYPE(11, CHibriWomen),
    TYPE(12, CHibriAged),
    TYPE(7, CHibriMonMan),
    TYPE(8, CHibriMonWomen),
    TYPE(9, CHibriMonAged),
    // hidden
    TYPE(204, CHidden0B),
    TYPE(206, CHidden0B2),
    TYPE(202, CHidden0K),
    TYPE(205, CHidden0K2),
    TYPE(203, CHidden0L),
    // bosses
    TYPE(14, CVantrix),
    TYPE(18, CTekmor),
    TYPE(23, CScolpi),
    TYPE(13, CQueen),
    TYPE(32, CAnemon),
    TYPE(37, CAnubis),
    TYPE(40, CDembor),
    TYPE(42, CRa),
    TYPE(282, CAnemonSide),
    TYPE(297, CAnemonSideRev),
    TYPE(283, CAnemonUp),
    TYPE(298, CAnemonUpRev),
    TYPE(289, CScolpiBody),
    TYPE(290, CScolpiElbow),
    TYPE(291, CScolpiHand),
    TYPE(299, CScolpiHandRev),
    TYPE(292, CScolpiHead),
    TYPE(293, CScolpiTail),
    TYPE(300, CScolpiTailRev),
    TYPE(280, CAnemonEgg),
    TYPE(281, CAnemonEgggas),
    TYPE(284, CRaBall),
    TYPE(285, CRaLightning),
    TYPE(286, CRaPoint),
    TYPE(288, CScolpiGround00),
    TYPE(294, CAnubisEffect1),
    TYPE(295, CAnubisEffect2),
    TYPE(304, CQueenFire),
    // midbosses
    TYPE(28, CTurvi),
    TYPE(17, CDorvan),
    TYPE(22, CWulfo),
    TYPE(27, CBrandok),
    TYPE(31, CMordo),
    TYPE(36, CLubrecht),
    TYPE(39, CGaddoryn),
    TYPE(41, CDembor2),
    // monsters
    TYPE(4, CSpearmen),
    TYPE(5, CSwordmen),
    TYPE(6, CArcher),
    TYPE(15, CCovra),
    TYPE(16, CHawk),
    TYPE(20, CScorpion),
    TYPE(21, CSandhell),
    TYPE(24, CMarineman),
    TYPE(25, CMarineman2),
    TYPE(26, CBadfish),
    TYPE(29, CAfopis),
    TYPE(30, CMummy),
    TYPE(33, CKranot),
    TYPE(34, CLumba),
    TYPE(35, CPharaohmummy),
    TYPE(38, CSaltorn),
    TYPE(67, CPot),
    TYPE(72, CBadMummy),
    TYPE(200, CArcher2),
    // missiles
    TYPE(147, CXMarinemanFire),
    TYPE(150, CArrow),
    TYPE(151, CStone),
    TYPE(160, CTooth),
    TYPE(170, CStoneRoll),
    TYPE(174, CStoneWind),
    TYPE(175, CLaserWave),
    TYPE(176, CWaterBall),
    TYPE(177, CCowFace),
    TYPE(178, CTigerFace),
    TYPE(179, CLaserWave2),
    TYPE(193, CAfopisSting),
    TYPE(194, CMummyPoison),
    TYPE(254, CArrowU),
    TYPE(255, CArrowD),
    TYPE(258, CFirebirdfire),
    TYPE(19, CAirman),
    TYPE(68, CFalcon),
    TYPE(81, CAmon),
    TYPE(82, CBug),
    TYPE(83, CPiranha),
    TYPE(84, CPiranha2),
    // props
    TYPE(43, CNormalbox),
    TYPE(44, CPillarMini),
    TYPE(45, CWall02),
    TYPE(46, CStatue),
    TYPE(48, CWall00),
    TYPE(49, CWall01),
    TYPE(50, CCloud00),
    TYPE(51, CCloud01),
    TYPE(52, CCloud02),
    TYPE(53, CCloud03),
    TYPE(54, CCloud04),
    TYPE(55, CPillarL),
    TYPE(56, CPillarR),
    TYPE(57, CEnddoor),
    TYPE(58, CEnddoor2),
    TYPE(59, CStair00G),
    TYPE(60, CStair00F),
    TYPE(61, CStair00Gt),
    TYPE(62, CStair00Ft),
    TYPE(63, CStair01G),
    TYPE(64, CStair01F),
    TYPE(65, CStair01Gt),
    TYPE(66, CStair01Ft),
    TYPE(73, C2WStair1),
    TYPE(74, C2WStair1t),
    TYPE(75, C2WStair2),
    TYPE(76, C2WStair2t),
    TYPE(89, C1stTree00),
    TYPE(91, C1stStatue00),
    TYPE(103, C1stStatue01),
    TYPE(104, C1stStatue02),
    TYPE(105, C1stStatue03),
    TYPE(106, C1stPillar),
    TYPE(110, CSt2woman),
    TYPE(111, CSt2stone),
    TYPE(113, CSt2building),
    TYPE(114, CSt2building2),
    TYPE(115, CSt2building3),
    TYPE(118, CSt3cactus),
    TYPE(123, CSt3statue),
    TYPE(126, CSt4tree),
    TYPE(128, CSt4statue),
    TYPE(131, CSt5mushroom),
    TYPE(132, CSt5stone),
    TYPE(134, CStCgolden),
    TYPE(135, CStCbox),
    TYPE(136, CStCjong),
    TYPE(137, CStCcas),
    TYPE(139, CStCbossstone1),
    TYPE(140, CStCbossstone2),
    TYPE(141, CStCbossstone3),
    TYPE(142, CStCbossstone4),
    TYPE(143, CStOrangepillar),
    TYPE(144, CStCoral),
    TYPE(145, CStCoral2),
    TYPE(146, CStBigcoral),
    TYPE(278, C3stProblem),
    TYPE(301, CStCanemonhole1L),
    TYPE(302, CStCanemonhole1R),
    TYPE(303, CStCanemonhole2),
    // items
    TYPE(47, CItembox),
    TYPE(87, C1stBox00),
    TYPE(93, CComCard00),
    TYPE(95, CCom1pplus),
    TYPE(96, CComRedposion),
    TYPE(97, CComBlueposion),
    TYPE(98, CComBlackposion),
    TYPE(152, CGold),
    TYPE(153, CSilver),
    TYPE(154, CHeart1),
    TYPE(156, CHeart2),
    TYPE(158, CMagicscroll),
    TYPE(159, CAngelitem),
    // traps
    PLACEHOLDER(85, C1stTrap00),
    PLACEHOLDER(88, C1stRollingstone),
    PLACEHOLDER(92, CComFiretrap),
    PLACEHOLDER(101, CComBall),
    PLACEHOLDER(102, CComWormside),
    PLACEHOLDER(250, CWallarchL),
    PLACEHOLDER(251, CWallarchR),
    PLACEHOLDER(252, CWallarchU),
    PLACEHOLDER(253, CWallarchD),
    PLACEHOLDER(261, CBadcactus),
    PLACEHOLDER(265, CFiretrapL),
    PLACEHOLDER(266, CFiretrapR),
    PLACEHOLDER(268, CHolystone1),
    PLACEHOLDER(269, CHolystone2),
    PLACEHOLDER(270, CHolystone3),
    PLACEHOLDER(271, CSignallamp),
    // mechanisms
    TYPE(94, CComJump00),
    TYPE(108, CComJumpL),
    TYPE(109, CComJumpR),
    TYPE(256, CQuiz),
    TYPE(257, CSwitch),
    TYPE(259, CJail),
    TYPE(260, CBullet),
    TYPE(264, CDoor),
    // platforms
    TYPE(77, CStepstone4),
    TYPE(99, CComMovingcarpet),
    TYPE(100, CComMovingcarpet2),
    TYPE(112, CX2smokestone),
    TYPE(117, CX2movingstone),
    TYPE(129, CX4movingstone),
    TYPE(130, CFirebird),
    TYPE(133, CX5smokestone),
    TYPE(272, CBeltLLeft),
    TYPE(273, CBeltLCenter),
    TYPE(274, CBeltLRight),
    TYPE(275, CBeltRLeft),
    TYPE(276, CBeltRCenter),
    TYPE(277, CBeltRRight),
    // scenery
    PLACEHOLDER(69, CFlameRight),
    PLACEHOLDER(70, CFlameLeft),
    PLACEHOLDER(71, CFlameFront),
    PLACEHOLDER(116, CX2goo),
    PLACEHOLDER(119, CX3duneL1),
    PLACEHOLDER(120, CX3duneL2),
    PLACEHOLDER(121, CX3duneR1),
    PLACEHOLDER(122, CX3duneR2),
    PLACEHOLDER(124, CX3bone),
    PLACEHOLDER(127, CX4anitree),
    PLACEHOLDER(138, CXStoneani),
    PLACEHOLDER(148, CX8waves),
    PLACEHOLDER(267, CFireflame),
    // crushers
    TYPE(90, C1stGate),
    TYPE(262, CDowntrap),
    TYPE(263, CGate2),
};

#undef TYPE
#undef PLACEHOLDER

// The place of each type id's entry in kTypeTable, -1 for none.
constexpr std::array<std::int16_t, TYPE_ID_MAX + 1> BuildEntrySlots() {
    // One place more than the highest id, so that an id is its own index. Place 0 belongs to no
    // type and keeps its -1.
    std::array<std::int16_t, TYPE_ID_MAX + 1> slots{};
    // The array starts out as zeros, and 0 is a real index (the entry of id 1), so each place has
    // to be marked empty explicitly.
    for (std::int16_t& s : slots) s = -1;
    for (std::size_t i = 0; i < std::size(kTypeTable); ++i) {
        const int id = kTypeTable[i].id;
        // A throw reached while a constant is being computed is a compile error, which is how
        // these checks stop the build. The range check has to come first, because the following
        // ones use the id as an index.
        if (id < 1 || id > TYPE_ID_MAX) throw "an entry's type id is outside 1..304";
        // A place that is no longer -1 was filled by an earlier entry. A second entry for id 1
        // would find 0 there, which is why the test is >= 0 and not > 0.
        if (slots[static_cast<std::size_t>(id)] >= 0) throw "a type id has two entries";
        // CreateGameCharacter dereferences the row of a placeholder without a null test and relies
        // on this check. It works in one direction only: a row that has no entry passes unnoticed
        // here.
        if (typerows::SlotOf(id) < 0) throw "an entry has no row";
        // The index fits in 16 bits, since with unique ids the table cannot have more than
        // TYPE_ID_MAX entries.
        slots[static_cast<std::size_t>(id)] = static_cast<std::int16_t>(i);
    }
    return slots;
}

// Being constexpr, this forces BuildEntrySlots to run in the compiler, so a bad entry is a build
// error and not an exception at start-up.
constexpr std::array<std::int16_t, TYPE_ID_MAX + 1> kEntrySlots = BuildEntrySlots();

// A placeholder's type object: the plain base of its family with its row.
CKZCharacter* MakeBase(const TypeRow& row) {
    // The row alone decides the base; the class name in the entry plays no part. A new TypeBase
    // value needs its own case here, or its placeholders come out as null.
    switch (row.base) {
        case TypeBase::Floating: return new CFloatingCharacter(row);
        case TypeBase::Ground: return new CGroundCharacter(row);
        case TypeBase::Prop: return new CPropCharacter(row);
        case TypeBase::Hero: return new CHeroCharacter(row);
        case TypeBase::Boss: return new CBossCharacter(row);
    }
    return nullptr;
}

// These ids are the entries CEffectAttack, CEffectGround and CEffectShock in the table above. The
// array has static storage, so the span BaseSpawns returns stays valid.
constexpr std::uint16_t kEnemyBaseSpawns[] = {161, 169, 155};  // hit spark, stun marks

}  // namespace

// The span looks straight into the constant table, in table order and not in id order, and stays
// valid for the whole run.
std::span<const TypeEntry> GameTypeEntries() { return kTypeTable; }

const TypeEntry* GameTypeEntry(int typeId) {
    // The range is tested before the array is read, so any int may be passed. Id 181 finds slot 3
    // and returns the fourth entry; 0, negative ids and ids above TYPE_ID_MAX give -1 and so null,
    // just like an id without an entry.
    const int slot = typeId >= 1 && typeId <= TYPE_ID_MAX ? kEntrySlots[static_cast<std::size_t>(typeId)] : -1;
    return slot < 0 ? nullptr : &kTypeTable[slot];
}

CKZCharacter* CreateGameCharacter(int typeId) {
    const TypeEntry* entry = GameTypeEntry(typeId);
    if (!entry) return nullptr;
    // Id 1 has a maker and returns a new CTavro; id 85 has none, so its row is looked up and
    // MakeBase picks the base. RowOf cannot return null here, because every entry was checked for
    // a row at compile time.
    return entry->make ? entry->make() : MakeBase(*RowOf(typeId));
}

std::span<const std::uint16_t> BaseSpawns(TypeBase base) {
    // Only the ground and boss bases add spawns of their own; floating, prop and hero types get an
    // empty span, which callers can loop over without a special case.
    if (base == TypeBase::Ground || base == TypeBase::Boss) return kEnemyBaseSpawns;
    return {};
}

std::vector<std::uint32_t> SpawnsOf(std::uint32_t typeId) {
    std::vector<std::uint32_t> spawns;
    // Ids too large for the table become 0, which has no entry, before the conversion to int could
    // turn a huge value negative. The result is then an empty list.
    const int id = typeId <= TYPE_ID_MAX ? static_cast<int>(typeId) : 0;
    // The entry is asked for first, so an id that has a row but no entry also yields an empty
    // list.
    const TypeRow* row = GameTypeEntry(id) ? RowOf(id) : nullptr;
    if (!row) return spawns;
    // The list goes one level deep: what the spawned types may spawn themselves is not followed.
    // Nothing removes duplicates either, so a ground type whose row already names 161 has it
    // twice, and a caller that needs unique ids must filter them.
    for (std::uint16_t id : row->spawns) spawns.push_back(id);
    for (std::uint16_t id : BaseSpawns(row->base)) spawns.push_back(id);
    return spawns;
}
