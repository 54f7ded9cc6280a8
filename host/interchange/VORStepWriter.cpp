// The STEP writer on Open CASCADE: one product per face, under one assembly for the grid set.
#include "interchange/VORStepWriter.h"

#include "services/VORAtomicFile.h"
#include "services/VORWholeFile.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_StepModelType.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

// Open CASCADE reports the transfer (statistics, progress, file name) through its default
// messenger, which prints to the terminal. The export keeps it quiet while it runs and gives
// the printers back afterwards, so that other users of the library are not affected.
class QuietMessenger {
public:
  QuietMessenger() : messenger_(Message::DefaultMessenger()) {
    if (messenger_.IsNull()) return;
    saved_ = messenger_->Printers();
    messenger_->ChangePrinters().Clear();
  }
  ~QuietMessenger() {
    if (!messenger_.IsNull()) messenger_->ChangePrinters() = saved_;
  }
  QuietMessenger(const QuietMessenger&) = delete;
  QuietMessenger& operator=(const QuietMessenger&) = delete;

private:
  Handle(Message_Messenger) messenger_;
  Message_SequenceOfPrinters saved_;
};

// The library writes only to a named file. It writes into a folder of its own in the system's
// temporary folder, so that nothing of a failed write ever shows at the destination; the whole
// file then takes the destination's place atomically.
class ScratchFolder {
public:
  ScratchFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "gridset-step-XXXXXX").string();
    if (error) pattern = "/tmp/gridset-step-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
    else reason_ = std::strerror(errno);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

private:
  std::string path_;
  std::string reason_;
};

class OcafDocument {
public:
  OcafDocument() : application_(XCAFApp_Application::GetApplication()) {
    application_->NewDocument(TCollection_ExtendedString("MDTV-XCAF"), document_);
  }
  ~OcafDocument() {
    if (!document_.IsNull() && document_->IsOpened()) application_->Close(document_);
  }
  OcafDocument(const OcafDocument&) = delete;
  OcafDocument& operator=(const OcafDocument&) = delete;

  const Handle(TDocStd_Document)& Get() const { return document_; }

private:
  Handle(XCAFApp_Application) application_;
  Handle(TDocStd_Document) document_;
};

TCollection_ExtendedString Utf8(const std::string& text) { return TCollection_ExtendedString(text.c_str(), true); }

// The square of a face as the 3D view draws it: sides along two unit vectors perpendicular to
// the normal, chosen from the world axes the same way for every face of the grid set.
void PlaneBasis(const VORMathVector& n, gp_Dir& a) {
  const VORMathVector reference = std::fabs(n.z) < 0.9 ? VORMathVector(0.0, 0.0, 1.0) : VORMathVector(1.0, 0.0, 0.0);
  const gp_Vec cross = gp_Vec(reference.x, reference.y, reference.z).Crossed(gp_Vec(n.x, n.y, n.z));
  a = gp_Dir(cross);
}


VORExportResult WriteChecked(const VORGridSetFeature& gridSet, const std::string& path) {
  VORMathPoint origin;
  VORMathVector unit;
  if (!gridSet.GetAxis(origin, unit))
    return VORExportResult::Failure("grid set \"" + gridSet.GetName().str() + "\" has no usable origin or direction");
  const double half = gridSet.DisplayHalfSize();
  const gp_Dir normal(unit.x, unit.y, unit.z);
  gp_Dir side;
  PlaneBasis(unit, side);

  ScratchFolder scratch;
  if (scratch.Path().empty()) return VORExportResult::Failure("cannot make a temporary folder: " + scratch.Reason());
  const std::filesystem::path destination(path);
  std::string name = destination.filename().string();
  if (name.empty() || name == "." || name == "..") name = "export.step";
  const std::string scratchFile = scratch.Path() + "/" + name;

  QuietMessenger quiet;
  OcafDocument document;
  if (document.Get().IsNull()) return VORExportResult::Failure("cannot make the STEP document");
  Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document.Get()->Main());

  const TDF_Label assembly = shapes->NewShape();
  TDataStd_Name::Set(assembly, Utf8(gridSet.GetName().str()));
  const VORGridFaceTable& table = gridSet.Table();
  for (std::size_t k = 0; k < table.Size(); ++k) {
    const double p = table.positions[k];
    const gp_Pnt centre(origin.x + p * unit.x, origin.y + p * unit.y, origin.z + p * unit.z);
    BRepBuilderAPI_MakeFace face(gp_Pln(gp_Ax3(centre, normal, side)), -half, half, -half, half);
    if (!face.IsDone())
      return VORExportResult::Failure("cannot build the face " + table.names[k] + " for STEP");
    const TDF_Label part = shapes->AddShape(face.Face(), false);
    TDataStd_Name::Set(part, Utf8(table.names[k]));
    const TDF_Label instance = shapes->AddComponent(assembly, part, TopLoc_Location());
    TDataStd_Name::Set(instance, Utf8(table.names[k]));
  }
  shapes->UpdateAssemblies();

  STEPCAFControl_Writer writer;
  writer.SetNameMode(true);
  Interface_Static::SetCVal("write.step.unit", "MM");
  if (!writer.Transfer(document.Get(), STEPControl_AsIs))
    return VORExportResult::Failure("the STEP writer did not take the faces of grid set \"" +
                                    gridSet.GetName().str() + "\"");
  // The header names the destination, not the temporary file the library writes.
  APIHeaderSection_MakeHeader header(writer.ChangeWriter().Model());
  header.SetName(new TCollection_HAsciiString(name.c_str()));
  header.SetOriginatingSystem(new TCollection_HAsciiString("gridset"));
  IFSelect_ReturnStatus wrote;
  {
    VORFileSizeSignalGuard quietLimit;  // a file-size limit fails the write instead of killing the program
    wrote = writer.Write(scratchFile.c_str());
  }
  if (wrote != IFSelect_RetDone) return VORExportResult::Failure("the STEP writer could not write the file");

  std::string content;
  std::string reason;
  if (!VORWholeFile::Read(scratchFile, std::numeric_limits<std::size_t>::max(), content, reason, path))
    return VORExportResult::Failure("cannot read back the written STEP file (" + reason + "): nothing was exported");
  if (VORFailed(VORAtomicFile::Replace(path, content, &reason)))
    return VORExportResult::Failure("cannot write " + path + ": " + reason);
  return VORExportResult();
}

}  // namespace

bool VORStepWriter::IsAvailable() { return true; }

VORExportResult VORStepWriter::Write(const VORGridSetFeature& gridSet, const std::string& path) {
  try {
    return WriteChecked(gridSet, path);
  } catch (const Standard_Failure& failure) {
    const char* what = failure.GetMessageString();
    return VORExportResult::Failure(std::string("the STEP writer failed: ") + (what && *what ? what : "unknown error"));
  } catch (const std::exception& failure) {
    return VORExportResult::Failure(std::string("the STEP writer failed: ") + failure.what());
  }
}
