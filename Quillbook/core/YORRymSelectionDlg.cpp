#include "Quillbook/core/YORRymSelectionDlg.h"

#include "Quillbook/core/YORPuxServices.h"

void YORRymSelectionDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  publisherParameters_.RemoveAll();
  if (!publisher) return;

  publisherParameters_ = YORParmDictionary::VisibleParms(publisher, /*recursively=*/!IsIncremental());
  YORPuxServices::AddRelationInOutParameters(publisher, publisherParameters_, /*keepFeatures=*/true);
  if (publicationOrigin_) YORPuxServices::AddPublications(publicationOrigin_, publisher, publisherParameters_);
}
