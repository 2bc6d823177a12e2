# Sources left out of the unity build (RY_UNITY_BUILD): each defines a helper
# of its own under a name that another source of its batch also defines. A
# new source that collides the same way goes on this list.
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/annotation/RyAnnotation.cpp
  ${CMAKE_SOURCE_DIR}/annotation/RyAnnotationList.cpp
  ${CMAKE_SOURCE_DIR}/annotation/RyAnnotationRecords.cpp
  ${CMAKE_SOURCE_DIR}/annotation/RyOptionsAnnotation.cpp
  ${CMAKE_SOURCE_DIR}/canvas/RyGraphCollectionXml.cpp
  ${CMAKE_SOURCE_DIR}/canvas/RyGraphWidgetXml.cpp
  ${CMAKE_SOURCE_DIR}/core/RyLinearMeasure.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/Ui_RyEMatrixWizard.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/Ui_RyEPDFWizard.cpp
  ${CMAKE_SOURCE_DIR}/equation/RyEquation6.cpp
  ${CMAKE_SOURCE_DIR}/equation/export/RyETokenLibreOffice.cpp
  ${CMAKE_SOURCE_DIR}/equation/export/RyETokenMathMl.cpp
  ${CMAKE_SOURCE_DIR}/function/RyFunction5Relations.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyArcLength.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyArcLengthList.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyDerivativeList.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyGraphRuler.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyGraphRulerList.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyIntegralFunction.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyIntegralList.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyMarkedPoint.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyMarkedPointList.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyOptionDerivative.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyOptionGraphArcLength.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyOptionGraphRuler.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyOptionIntegral.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyOptionMarkedPoint.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyOptionPOI.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyOptionTableOfValues.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyTableOfValues.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyTableOfValuesList.cpp
  ${CMAKE_SOURCE_DIR}/overlays/RyTangentLine.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyFunction5Implicit.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyFunction5Sampling.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyFunction5Space3D.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyFunction5Surfaces.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyLabelAxis2.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyOptionAxis5.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyOptionPlane5.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyOptionPlaneGrid1.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyOptionSpace3D.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyPlane5.cpp
  ${CMAKE_SOURCE_DIR}/plot/RyPointSearch.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
