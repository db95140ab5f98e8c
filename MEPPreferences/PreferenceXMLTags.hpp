/*
 * Names the XML elements in which preference rows are exchanged, and the factor between held and
 * exchanged lengths. The first group names the values within a row, the second the element that
 * stands for a whole row of one kind. A length held as 0.05 is exchanged as 50.
 */
#pragma once

#include <string_view>

// The element names of the rows' XML form.
namespace MEPPreferences {

// The strings are the exchange format itself: a constant can be renamed freely, but a changed
// string no longer matches the elements of documents written before the change.
inline constexpr std::string_view XMLTag_DN = "DN";
inline constexpr std::string_view XMLTag_DN2 = "DN2";
inline constexpr std::string_view XMLTag_Diameter = "Diameter";
inline constexpr std::string_view XMLTag_Diameter2 = "Diameter2";
inline constexpr std::string_view XMLTag_WallThickness = "WallThickness";
inline constexpr std::string_view XMLTag_Radius = "Radius";
inline constexpr std::string_view XMLTag_Length = "Length";
inline constexpr std::string_view XMLTag_BranchOffset = "BranchOffset";
inline constexpr std::string_view XMLTag_ConnectionLength = "ConnectionLength";
inline constexpr std::string_view XMLTag_Angle = "Angle";
inline constexpr std::string_view XMLTag_Description = "Description";
inline constexpr std::string_view XMLTag_Value = "Value";

// The element name tells which kind of row follows, so these strings have to stay distinct from
// one another.
inline constexpr std::string_view XMLTag_SimpleTableEntry = "SimpleTableEntry";
// The prefix is part of the string and so of the document, not just of the constant's name.
inline constexpr std::string_view XMLTag_DEPRECATED_ReferenceTableEntry = "DEPRECATED_ReferenceTableEntry";
inline constexpr std::string_view XMLTag_SegmentDNTableEntry = "SegmentDNTableEntry";
inline constexpr std::string_view XMLTag_PipeSegmentDNTableEntry = "PipeSegmentDNTableEntry";
inline constexpr std::string_view XMLTag_DuctCircularSegmentDNTableEntry = "DuctCircularSegmentDNTableEntry";
inline constexpr std::string_view XMLTag_PipeElbowDNTableEntry = "PipeElbowDNTableEntry";
inline constexpr std::string_view XMLTag_DuctElbowDNTableEntry = "DuctElbowDNTableEntry";
inline constexpr std::string_view XMLTag_PipeBranchDNTableEntry = "PipeBranchDNTableEntry";
inline constexpr std::string_view XMLTag_DuctBranchDNTableEntry = "DuctBranchDNTableEntry";
inline constexpr std::string_view XMLTag_PipeTransitionDNTableEntry = "PipeTransitionDNTableEntry";
inline constexpr std::string_view XMLTag_DuctTransitionDNTableEntry = "DuctTransitionDNTableEntry";

/// Lengths are held in metres and exchanged in millimetres.
inline constexpr double MillimetresPerMetre = 1000.0;

}  // namespace MEPPreferences
