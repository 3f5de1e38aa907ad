// Each benchmark's argument is the number of sheets, but for `threads`. Main.cpp relates their times.

#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include "lib/DataFiles.h"
#include "lib/Session.h"
#include "support/Declaration.h"
#include "support/TemporaryDirectory.h"
#include "util/Concat.h"

namespace zorv::bench {
namespace {

using benchmark::State;
using host::Request;
using host::Session;

enum class Sheets { valid, faulty };

/// Made once, since that takes longer than checking it.
const std::string& declaration(int count, Sheets kind) {
    static std::map<std::pair<int, Sheets>, std::string> made;
    std::string& xml = made[{count, kind}];
    if (xml.empty())
        xml = (kind == Sheets::valid ? test::validDeclaration(count) : test::faultyDeclaration(count)).xml();
    return xml;
}

Session newSession() {
    static const host::Plugin plugin(ZORV_PLUGIN);
    static const host::MasterData masterData = host::readMasterData(ZORV_DATA_DIR "/master-data.json");
    static const host::MessageTexts messages = host::readMessageTexts(ZORV_DATA_DIR "/messages.json");
    return {plugin, masterData, messages};
}

int argument(const State& state) {
    return static_cast<int>(state.range());
}

/// A run that ends early must not pass for a fast one.
void expect(ReturnCode code, ReturnCode expected = ReturnCode::ok) {
    if (code != expected) throw std::runtime_error(util::concat("unexpected code ", static_cast<int>(code)));
}

/// Freeing what was read belongs to the cost.
void checkAndFree(Session& session, Request& request, Sheets kind) {
    expect(session.check(request), kind == Sheets::valid ? ReturnCode::ok : ReturnCode::plausibilityErrors);
    request.nutzdaten.reset();
    request.response.clear();
}

/// The yardstick: a new reader with the plug-in's features, no copy of the input, and a handler that does nothing.
void bareParse(State& state) {
    using xercesc::XMLUni;
    const std::string& xml = declaration(argument(state), Sheets::valid);
    xercesc::DefaultHandler handler;
    for (auto _ : state) {
        const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
        reader->setFeature(XMLUni::fgXercesSchema, false);
        reader->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "bare");
        source.setCopyBufToStream(false);
        reader->parse(source);
    }
}

/// As in a host that has checked such a declaration before: the allocator has the memory at hand.
void warm(State& state, Sheets kind) {
    Session session = newSession();
    Request request(declaration(argument(state), kind));
    checkAndFree(session, request, kind);
    for (auto _ : state) checkAndFree(session, request, kind);
}

/// Every page comes fresh from the system. That is what the largest declarations get in any case, since the allocator
/// does not keep so much, and so sizes are compared in this way.
void cold(State& state, Sheets kind) {
    Session session = newSession();
    Request request(declaration(argument(state), kind));
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        checkAndFree(session, request, kind);
    }
}

void writeNds(State& state) {
    Session session = newSession();
    Request request(declaration(argument(state), Sheets::valid));
    expect(session.check(request));
    for (auto _ : state) expect(session.writeNds(request));
}

/// Most of this is the stand-in's print engine.
void print(State& state) {
    const test::TemporaryDirectory directory;
    Session session = newSession();
    Request request(declaration(argument(state), Sheets::valid));
    request.parameters.pdfDateiname = directory / "print.pdf";
    expect(session.check(request));
    for (auto _ : state) expect(session.print(request));
}

/// Each thread does the same work, with a service and a declaration of its own.
void threads(State& state) {
    const auto work = [xml = declaration(100, Sheets::valid)] {
        Session session = newSession();
        Request request(xml);
        for (int round = 0; round < 100; ++round) checkAndFree(session, request, Sheets::valid);
    };
    for (auto _ : state) {
        std::vector<std::future<void>> running(static_cast<std::size_t>(state.range()));
        for (auto& thread : running) thread = std::async(std::launch::async, work);
        for (auto& thread : running) thread.get();
    }
}

BENCHMARK(bareParse)->Arg(1)->Arg(10'000);
BENCHMARK_CAPTURE(warm, valid, Sheets::valid)->Arg(1)->Arg(10'000);
BENCHMARK_CAPTURE(warm, faulty, Sheets::faulty)->Arg(1)->Arg(10'000);
BENCHMARK_CAPTURE(cold, valid, Sheets::valid)->Arg(10'000)->Arg(99'999);
BENCHMARK_CAPTURE(cold, faulty, Sheets::faulty)->Arg(10'000)->Arg(99'999);
BENCHMARK(writeNds)->Arg(10'000);
BENCHMARK(print)->Arg(100)->Arg(1000);
BENCHMARK(threads)->Arg(1)->Arg(8)->UseRealTime();

}  // namespace
}  // namespace zorv::bench
