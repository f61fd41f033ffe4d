#pragma once
// A reference to one value record of the project, tagged with the record's
// type. Its identity is the record's address: two references are equal when
// they name the same record, whatever their tags. Pages, the page history and
// the input rows pass records this way.
#include "core/values/value_records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class TValueRec {
public:
    enum class TTag : std::uint8_t { None, Zahl, Auswahl, AuswahlCode, String, Notiz, E2BVar };

    template <class R>
    static constexpr TTag tag_of()
    {
        if constexpr (std::is_same_v<R, TZahl>) return TTag::Zahl;
        else if constexpr (std::is_same_v<R, TAuswahl>) return TTag::Auswahl;
        else if constexpr (std::is_same_v<R, TAuswahlCode>) return TTag::AuswahlCode;
        else if constexpr (std::is_same_v<R, TString>) return TTag::String;
        else if constexpr (std::is_same_v<R, TNotiz>) return TTag::Notiz;
        else if constexpr (std::is_same_v<R, TE2BVar>) return TTag::E2BVar;
        else return TTag::None;
    }

    constexpr TValueRec() = default;
    // The empty reference; a literal 0 reads as none as well.
    constexpr TValueRec(std::nullptr_t) {}
    // From a record pointer (a null pointer gives the empty reference).
    template <class R>
        requires(tag_of<R>() != TTag::None)
    TValueRec(R* r) : tag_(r ? tag_of<R>() : TTag::None), ptr_(r)
    {
    }

    TTag tag() const { return tag_; }
    const void* address() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

    TZahl* zahl() const { return tag_ == TTag::Zahl ? static_cast<TZahl*>(ptr_) : nullptr; }
    TAuswahl* auswahl() const { return tag_ == TTag::Auswahl ? static_cast<TAuswahl*>(ptr_) : nullptr; }
    TAuswahlCode* code() const { return tag_ == TTag::AuswahlCode ? static_cast<TAuswahlCode*>(ptr_) : nullptr; }
    TString* string() const { return tag_ == TTag::String ? static_cast<TString*>(ptr_) : nullptr; }
    TNotiz* notiz() const { return tag_ == TTag::Notiz ? static_cast<TNotiz*>(ptr_) : nullptr; }
    TE2BVar* e2b() const { return tag_ == TTag::E2BVar ? static_cast<TE2BVar*>(ptr_) : nullptr; }

    // The state word of the record; nullptr for none.
    std::int32_t* state() const
    {
        switch (tag_) {
        case TTag::Zahl: return &zahl()->State;
        case TTag::Auswahl: return &auswahl()->State;
        case TTag::AuswahlCode: return &code()->State;
        case TTag::String: return &string()->State;
        case TTag::Notiz: return &notiz()->State;
        case TTag::E2BVar: return &e2b()->State;
        default: return nullptr;
        }
    }
    // The text of a record that has one; nullptr otherwise.
    std::string* text() const
    {
        switch (tag_) {
        case TTag::Auswahl: return &auswahl()->Text;
        case TTag::String: return &string()->Text;
        case TTag::Notiz: return &notiz()->Text;
        case TTag::E2BVar: return &e2b()->Text;
        default: return nullptr;
        }
    }

    friend bool operator==(const TValueRec& a, const TValueRec& b) { return a.ptr_ == b.ptr_; }
    friend bool operator!=(const TValueRec& a, const TValueRec& b) { return a.ptr_ != b.ptr_; }

private:
    TTag tag_ = TTag::None;
    void* ptr_ = nullptr;
};
