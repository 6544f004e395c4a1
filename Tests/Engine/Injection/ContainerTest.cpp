/*
 * Checks the dependency container: when it makes objects, how long it shares them, in which order
 * it destroys them and how it reports a binding it cannot resolve. Motor needs an IFuel, which
 * Tank provides, and both write to a journal when destroyed, so the order of destruction can be
 * read afterwards.
 */
#include "Engine/Injection/ContainerBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tests {

namespace {

using namespace Engine;
using testing::ThrowsMessage;

using Journal = std::vector<std::string>;

struct IFuel {
    virtual ~IFuel() = default;
};

struct Tank : Owner, IFuel {
    explicit Tank(Journal& journal)
        : journal(journal)
    {
    }
    ~Tank() override { journal.push_back("~Tank"); }
    Journal& journal;
};

struct Motor {
    Motor(const IFuel&, Journal& journal)
        : journal(journal)
    {
    }
    ~Motor() { journal.push_back("~Motor"); }
    Journal& journal;
};

TEST(ContainerTest, MakesLazilySharesContractsAndDisposesInReverse)
{
    // Declared outside the block because the destructors write to it while the container goes.
    Journal journal;
    {
        ContainerBuilder builder;
        builder.Singleton<Motor>();
        builder.Singleton<Tank, Tank, IFuel>();
        builder.Instance(journal);
        // Motor is registered first, yet resolving it makes Tank before Motor's constructor can
        // run. Destruction in reverse gives Motor, then Tank.
        builder.OnBuilt([](Container& container) { container.Resolve<Motor>(); });
        Container container(std::move(builder), nullptr);
        container.RunBuildCallbacks();
        EXPECT_EQ(&container.Resolve<IFuel>(), &container.Resolve<Tank>());
    }
    EXPECT_THAT(journal, testing::ElementsAre("~Motor", "~Tank"));
}

TEST(ContainerTest, EachLifetimeSharesWhatItShould)
{
    ContainerBuilder builder;
    int made = 0;
    // Three plain number types stand for three services, and the shared counter gives every object
    // made its own number.
    builder.SingletonFrom([&](Container&) { return std::make_unique<int>(++made); });
    builder.Scoped([&](Container&) { return std::make_unique<long>(++made); });
    builder.Transient([&](Container&) { return std::make_unique<short>(++made); });
    Container parent(std::move(builder), nullptr);

    std::vector<long> resolved;
    for (int scene = 0; scene < 2; ++scene) {
        Container child({}, &parent);
        resolved.insert(resolved.end(),
            {child.Resolve<int>(), child.Resolve<long>(), child.Resolve<long>(), child.Resolve<short>(),
                child.Resolve<short>()});
    }
    // The first child yields 1, 2, 2, 3, 4. The second sees the same singleton 1, its own scoped 5
    // twice, and new transients 6 and 7.
    EXPECT_THAT(resolved, testing::ElementsAre(1, 2, 2, 3, 4, 1, 5, 5, 6, 7));
}

TEST(ContainerTest, AMissingOrCircularBindingNamesTheChain)
{
    ContainerBuilder builder;
    builder.Singleton<Motor>();
    // The comma resolves Motor first, which needs IFuel again and closes the circle, so Tank is
    // never asked for.
    builder.SingletonFrom([](Container& c) -> IFuel& { return c.Resolve<Motor>(), c.Resolve<Tank>(); });
    builder.SingletonFrom([](Container& c) { return std::make_unique<int>(c.Resolve<char>()); });
    Container container(std::move(builder), nullptr);

    EXPECT_THAT([&] { container.Resolve<Motor>(); },
        ThrowsMessage<std::logic_error>("A circular binding for Motor -> IFuel -> Motor"));
    EXPECT_THAT([&] { container.Resolve<int>(); }, ThrowsMessage<std::logic_error>("No binding for int -> char"));
}

}

}
